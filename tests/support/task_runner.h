#pragma once
// Runs a coroutine to its end inside a nested event loop and keeps its value or its exception.

#include <QEventLoop>
#include <QTimer>
#include <exception>
#include <memory>
#include <optional>
#include <qcorotask.h>

template <class T> struct TaskResult {
    std::optional<T> value;
    std::exception_ptr error;
    bool finished = false;

    template <class E> const E *errorAs() const
    {
        try {
            if (error)
                std::rethrow_exception(error);
        } catch (const E &e) {
            return &e; // points into the exception object owned by `error`
        } catch (...) {
        }
        return nullptr;
    }
};

namespace task_runner_detail
{
template <class T> struct State {
    TaskResult<T> result;
    QEventLoop loop;
};

template <class T> QCoro::Task<void> drive(QCoro::Task<T> task, std::shared_ptr<State<T>> state)
{
    try {
        state->result.value = co_await std::move(task);
    } catch (...) {
        state->result.error = std::current_exception();
    }
    state->result.finished = true;
    state->loop.quit();
}
} // namespace task_runner_detail

// Gives up after `limitMs` (a hung request then shows as not finished instead of hanging the test).
template <class T> TaskResult<T> runTask(QCoro::Task<T> task, int limitMs = 30000)
{
    auto state = std::make_shared<task_runner_detail::State<T>>();
    task_runner_detail::drive(std::move(task), state);
    if (!state->result.finished) {
        QTimer::singleShot(limitMs, &state->loop, &QEventLoop::quit);
        state->loop.exec();
    }
    return state->result;
}
