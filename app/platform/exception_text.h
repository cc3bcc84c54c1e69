#pragma once
// The text of a caught failure for the developer log: what() of a standard exception, "unknown error"
// otherwise.
//
//   catch (...) { devLog(QStringLiteral("❌ Loading failed: ") + exceptionText(std::current_exception())); }

#include <QString>
#include <exception>

QString exceptionText(std::exception_ptr error);
