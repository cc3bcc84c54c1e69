#include "platform/dev_log.h"

#include <QMutexLocker>
#include <QRecursiveMutex>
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

// Large answers are logged from pool threads: one line is written whole, and the sink is called by one
// thread at a time.
QRecursiveMutex &writing()
{
    static QRecursiveMutex mutex;
    return mutex;
}

} // namespace

void write(const QString &line)
{
    const QString safe = redact(line);
    const QMutexLocker lock(&writing());
    if (sink()) {
        sink()(safe);
        return;
    }
    std::fprintf(stderr, "%s\n", safe.toUtf8().constData());
    std::fflush(stderr);
}

void setSink(Sink s)
{
    const QMutexLocker lock(&writing());
    sink() = std::move(s);
}

} // namespace DevLog
