#include "platform/stack_trace.h"

#include <execinfo.h>

#include <cstdlib>

QString currentStackTrace()
{
    void *frames[64];
    const int count = backtrace(frames, 64);
    char **symbols = backtrace_symbols(frames, count);
    if (!symbols)
        return {};
    QString text;
    // The first frame is this function.
    for (int i = 1; i < count; ++i)
        text += QStringLiteral("#%1 ").arg(i - 1) + QString::fromLocal8Bit(symbols[i]) + u'\n';
    std::free(symbols);
    return text;
}
