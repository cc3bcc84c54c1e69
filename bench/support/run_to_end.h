#pragma once
// Runs a task to its end in a nested event loop, for benchmarks that time asynchronous work.

#include <QEventLoop>
#include <qcorotask.h>

inline void runToEnd(QCoro::Task<void> task)
{
    QEventLoop loop;
    bool done = false;
    auto waiter = [&]() -> QCoro::Task<void> {
        co_await std::move(task);
        done = true;
        loop.quit();
    };
    auto running = waiter();
    if (!done)
        loop.exec();
}
