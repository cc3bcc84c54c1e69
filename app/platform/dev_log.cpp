#include "platform/dev_log.h"

#include <cstdio>

namespace DevLog
{
namespace
{

Sink &sink()
{
    static Sink s;
    return s;
}

} // namespace

void write(const QString &line)
{
    const QString safe = redact(line);
    if (sink()) {
        sink()(safe);
        return;
    }
    std::fprintf(stderr, "%s\n", safe.toUtf8().constData());
    std::fflush(stderr);
}

void setSink(Sink s)
{
    sink() = std::move(s);
}

} // namespace DevLog
