#include "platform/guarded_zone.h"

#include "platform/dev_log.h"
#include "platform/stack_trace.h"

#include <QString>
#include <cstdlib>

namespace
{

QString describe(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
    return QStringLiteral("unknown error");
}

std::terminate_handler previousHandler = nullptr;

[[noreturn]] void onTerminate()
{
    GuardedZone::report(std::current_exception());
    if (previousHandler)
        previousHandler();
    std::abort();
}

} // namespace

namespace GuardedZone
{

void install()
{
    const std::terminate_handler current = std::get_terminate();
    if (current == &onTerminate)
        return;
    previousHandler = current;
    std::set_terminate(&onTerminate);
}

void report(std::exception_ptr error)
{
    devLog(QStringLiteral("Uncaught error: ") + describe(error) + u'\n' +
           QString::fromStdString(currentStackTrace()));
}

void spawn(QCoro::Task<void> task)
{
    [](QCoro::Task<void> inner) -> QCoro::Task<void> {
        try {
            co_await std::move(inner);
        } catch (...) {
            report(std::current_exception());
        }
    }(std::move(task));
}

} // namespace GuardedZone
