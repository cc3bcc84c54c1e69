#include "platform/stack_trace.h"

#include <windows.h>

QString currentStackTrace()
{
    void *frames[64];
    const USHORT count = CaptureStackBackTrace(1, 64, frames, nullptr);
    QString text;
    for (USHORT i = 0; i < count; ++i)
        text += QStringLiteral("#%1 0x%2\n").arg(i).arg(quintptr(frames[i]), 0, 16);
    return text;
}
