#pragma once
// Runs plain work on Qt's global thread pool and resumes the awaiting coroutine on its own thread with the
// result, so reading a large answer never holds the window. An exception the work throws is thrown again
// where the task is awaited. The work touches no QObject and no state of the awaiting thread; what it reads
// by reference the awaiting coroutine keeps alive until it resumes.
//
//   const Records records = co_await onPool([&body] { return Records::fromJson(body); });

#include <QFuture>
#include <QPromise>
#include <QThreadPool>
#include <exception>
#include <memory>
#include <optional>
#include <qcorofuture.h>
#include <qcorotask.h>
#include <type_traits>
#include <variant>

namespace PoolTaskDetail
{

template <class Value> struct Outcome {
    std::optional<Value> value;
    std::exception_ptr error;
};

} // namespace PoolTaskDetail

template <class Work> auto onPool(Work work) -> QCoro::Task<std::invoke_result_t<Work &>>
{
    using Result = std::invoke_result_t<Work &>;
    using Value = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;
    using Outcome = PoolTaskDetail::Outcome<Value>;
    auto promise = std::make_shared<QPromise<Outcome>>();
    QFuture<Outcome> future = promise->future();
    promise->start();
    auto job = std::make_shared<Work>(std::move(work));
    QThreadPool::globalInstance()->start([promise, job] {
        Outcome outcome;
        try {
            if constexpr (std::is_void_v<Result>) {
                (*job)();
                outcome.value.emplace();
            } else {
                outcome.value.emplace((*job)());
            }
        } catch (...) {
            outcome.error = std::current_exception();
        }
        promise->addResult(std::move(outcome));
        promise->finish();
    });
    Outcome outcome = co_await future;
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    if constexpr (!std::is_void_v<Result>)
        co_return std::move(*outcome.value);
}
