#pragma once
// Runs a blocking call (a spooler call) on a thread of its own and resumes the awaiting coroutine on the UI
// thread with its result, so a slow printer never freezes the window. An exception of the call is rethrown
// to the awaiting coroutine.

#include <QThread>
#include <exception>
#include <memory>
#include <optional>
#include <qcorothread.h>
#include <type_traits>

// Pass a named callable: GCC 12 destroys a temporary argument of an awaited coroutine call twice.
template <class Call> QCoro::Task<std::invoke_result_t<Call>> runOffUiThread(Call call)
{
    using Result = std::invoke_result_t<Call>;
    struct Outcome {
        std::optional<Result> value;
        std::exception_ptr error;
    };
    auto outcome = std::make_shared<Outcome>();
    std::unique_ptr<QThread> thread(QThread::create([outcome, call = std::move(call)]() mutable {
        try {
            outcome->value.emplace(call());
        } catch (...) {
            outcome->error = std::current_exception();
        }
    }));
    thread->start();
    co_await qCoro(thread.get()).waitForFinished();
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    co_return std::move(*outcome->value);
}
