#pragma once
// The developer log: one entry point for diagnostic lines. Every line passes the redaction step, so a
// password, token or one-time code inside a logged JSON body never reaches the log.

#include <QString>
#include <QStringView>
#include <functional>

namespace DevLog
{

// Writes one line to the developer log (stderr by default). Lines begin with an emoji by convention.
void write(const QString &line);

// Replaces the values of secret keys ("password", "token", "otpToken", "iv", "enteredOtp", "Authorization",
// …) in any JSON text found in `text`, however deeply nested and whatever their kind, a bearer token in a
// header line and secrets in an address's query; masks guests' mobile numbers and names the same ways.
QString redact(const QString &text);

// True for the keys whose values redaction drops (compared case-insensitively).
bool isSecretKey(QStringView key);

// Tests capture the log by installing a sink; a null sink restores stderr. Lines may be written from any
// thread; the sink is called by one thread at a time.
using Sink = std::function<void(const QString &line)>;
void setSink(Sink sink);

} // namespace DevLog

// Shorthand used throughout the program.
inline void devLog(const QString &line)
{
    DevLog::write(line);
}
