#pragma once
// The one place where a failure becomes what the user sees. Every controller's catch block hands the thrown
// value here: the loading dialog closes, a 401 starts the sign-out, a maintenance answer turns on the
// maintenance notice, and otherwise exactly one message shows in the snackbar.
//
//   try { ... co_await api.deleteTable(id); ... } catch (...) {
//   ErrorHandler::handleError(std::current_exception()); }

#include <QString>
#include <exception>

class ErrorHandler
{
public:
    // Never throws, never returns a value. `stackTrace` is for the developer only and is not shown.
    static void handleError(std::exception_ptr error, const QString &stackTrace = {});
};
