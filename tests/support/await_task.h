#pragma once
// Runs a task to its end in a nested event loop: gives its value, or rethrows its failure (QCoro::waitFor
// would wait for ever on a failed task).
//
//   const Json stored = await(db.getOutboxRecord(id)).value();

#include <QEventLoop>
#include <exception>
#include <optional>
#include <qcorotask.h>

namespace await_detail
{

template <class T>
QCoro::Task<void> finish(QCoro::Task<T> &task, std::optional<T> &result, std::exception_ptr &error,
                         bool &done, QEventLoop &loop)
{
    try {
        result.emplace(co_await std::move(task));
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}

inline QCoro::Task<void> finish(QCoro::Task<void> &task, std::exception_ptr &error, bool &done,
                                QEventLoop &loop)
{
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}

} // namespace await_detail

// Runs the task to its end in a nested event loop and returns its result or rethrows its failure
// (QCoro::waitFor would wait for ever on a failed task).
template <class T> T await(QCoro::Task<T> task)
{
    QEventLoop loop;
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    auto runner = await_detail::finish(task, result, error, done, loop);
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

inline void await(QCoro::Task<void> task)
{
    QEventLoop loop;
    std::exception_ptr error;
    bool done = false;
    auto runner = await_detail::finish(task, error, done, loop);
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
}
