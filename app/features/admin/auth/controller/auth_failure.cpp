/*
 * Reads the exception being handled through std::current_exception, which is null outside a catch
 * block, and passes it to the error handler or the log.
 */
#include "features/admin/auth/controller/auth_failure.h"

#include "platform/dev_log.h"
#include "platform/exception_text.h"
#include "platform/stack_trace.h"
#include "services/network/error_handler.h"

#include <exception>

namespace AuthFailure
{

void report()
{
    ErrorHandler::handleError(std::current_exception(), QString::fromStdString(currentStackTrace()));
}

void log(const QString &what)
{
    devLog(what + exceptionText(std::current_exception()));
}

} // namespace AuthFailure
