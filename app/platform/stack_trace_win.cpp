#include "platform/stack_trace.h"

#include <windows.h>

#include <cstdio>

std::string currentStackTrace()
{
    void *frames[64];
    const USHORT count = CaptureStackBackTrace(1, 64, frames, nullptr);
    std::string text;
    for (USHORT i = 0; i < count; ++i) {
        char line[48];
        std::snprintf(line, sizeof line, "#%u 0x%llx\n", unsigned(i),
                      static_cast<unsigned long long>(reinterpret_cast<ULONG_PTR>(frames[i])));
        text += line;
    }
    return text;
}
