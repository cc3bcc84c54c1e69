#pragma once
// The program's last line for errors nothing else caught: each is written to the developer log as
// "Uncaught error: " with its text, a line break and the stack, and the program keeps running.
//
// The zone covers the start-up, every task started with GuardedZone::spawn (a QCoro task nobody awaits
// otherwise drops its exception silently), code run with GuardedZone::run, every slot and event handler (the
// application object, GuardedApplication, reports what they throw) and, as the very last resort,
// std::terminate (logged, then the process ends).

#include <exception>
#include <qcorotask.h>
#include <utility>

namespace GuardedZone
{

// Installs the terminate handler. Safe to call more than once.
void install();

// Writes the "Uncaught error: " line for `error`.
void report(std::exception_ptr error);

// Runs `fn`; whatever it throws is reported instead of propagated.
template <class Fn> void run(Fn &&fn)
{
    try {
        std::forward<Fn>(fn)();
    } catch (...) {
        report(std::current_exception());
    }
}

// Runs `task` to its end without anybody awaiting it; its exception is reported.
void spawn(QCoro::Task<void> task);

} // namespace GuardedZone
