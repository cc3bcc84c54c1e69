#pragma once
// How the sign-in controller's jobs end a failure they caught. Call these inside the catch block: they read
// the failure being handled.
//
//   catch (const std::exception &) { AuthFailure::log(QStringLiteral("❌ getBanners error: "));
//                                    AuthFailure::report(); }

#include <QString>

namespace AuthFailure
{

// Hands the failure to the error handler, which shows the user its one message, with the stack trace.
void report();
// Writes `what` followed by the failure's text to the developer log.
void log(const QString &what);

} // namespace AuthFailure
