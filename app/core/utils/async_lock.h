#pragma once
// A first-come-first-served lock for coroutines on the UI thread: holders of the lock run one at a time,
// also across their co_awaits.
//
//   auto guard = co_await _lock.acquire();   // released when `guard` goes out of scope
//
// The lock passes straight to the next waiter, resumed from the event loop through `context`; once the
// context is gone no waiter is resumed, and a guard that outlives the lock releases nothing harmful.

#include <QObject>
#include <QPointer>
#include <coroutine>
#include <deque>
#include <memory>

class AsyncLock
{
    struct State {
        QPointer<QObject> context;
        bool held = false;
        std::deque<std::coroutine_handle<>> waiters;
    };

public:
    explicit AsyncLock(QObject *context) : _state(std::make_shared<State>()) { _state->context = context; }
    AsyncLock(const AsyncLock &) = delete;
    AsyncLock &operator=(const AsyncLock &) = delete;

    class Guard
    {
    public:
        explicit Guard(std::shared_ptr<State> state) : _state(std::move(state)) {}
        Guard(Guard &&other) noexcept = default;
        Guard(const Guard &) = delete;
        Guard &operator=(const Guard &) = delete;
        Guard &operator=(Guard &&) = delete;
        ~Guard()
        {
            if (_state)
                release(*_state);
        }

    private:
        std::shared_ptr<State> _state;
    };

    struct Acquire {
        std::shared_ptr<State> state;
        bool await_ready()
        {
            if (state->held)
                return false;
            state->held = true;
            return true;
        }
        void await_suspend(std::coroutine_handle<> waiter) { state->waiters.push_back(waiter); }
        Guard await_resume() { return Guard(state); }
    };

    Acquire acquire() { return Acquire{_state}; }
    bool isHeld() const { return _state->held; }

private:
    static void release(State &state);

    std::shared_ptr<State> _state;
};
