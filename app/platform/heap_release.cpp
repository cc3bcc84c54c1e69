#include "platform/heap_release.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace
{

// Long enough for the pages retired by a change to be deleted and the new ones painted.
constexpr int kQuietMs = 200;

// The window's thread and one arena the pool threads share.
constexpr int kArenas = 2;

void releaseFreeHeap()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

namespace HeapRelease
{

void shareWorkerArena()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, kArenas);
#endif
}

void soon()
{
    // Owned by the application, so it goes with it.
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(kQuietMs);
        QObject::connect(timer, &QTimer::timeout, timer, releaseFreeHeap);
    }
    timer->start();
}

} // namespace HeapRelease
