#pragma once
// Failures that code outside the REST client throws and the error handler turns into their own messages.
// A network failure of a plain socket or plain HTTP client, a failure reported by a native facility, a
// native facility that is not present, and a failed assertion.

#include <QString>
#include <stdexcept>
#include <string>

// A socket-level network failure (no route, refused, no connection) outside the REST client.
class SocketException : public std::runtime_error
{
public:
    explicit SocketException(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// A failure reported by a native facility; `message` may be empty.
class PlatformException : public std::runtime_error
{
public:
    explicit PlatformException(QString code, QString message = {})
        : std::runtime_error(QString(code + u": " + message).toStdString()), _code(std::move(code)),
          _message(std::move(message))
    {
    }
    const QString &code() const { return _code; }
    const QString &message() const { return _message; }

private:
    QString _code;
    QString _message;
};

// A native facility that this build or platform does not provide.
class MissingPluginException : public std::runtime_error
{
public:
    explicit MissingPluginException(const QString &facility)
        : std::runtime_error(QString("No implementation found for " + facility).toStdString())
    {
    }
};

// A broken internal assumption, reported with its message.
class AssertionError : public std::logic_error
{
public:
    explicit AssertionError(const QString &message) : std::logic_error(message.toStdString()) {}
};
