#include "platform/stack_trace.h"

#include <execinfo.h>

#include <cstdlib>

std::string currentStackTrace()
{
    void *frames[64];
    const int count = backtrace(frames, 64);
    char **symbols = backtrace_symbols(frames, count);
    if (!symbols)
        return {};
    std::string text;
    // The first frame is this function.
    for (int i = 1; i < count; ++i)
        text += '#' + std::to_string(i - 1) + ' ' + symbols[i] + '\n';
    std::free(symbols);
    return text;
}
