#pragma once
// The network half of the plain HTTP client (plain_http_client.h tells what each request does). It lives in
// the module "tunzo_network" with Qt Network, loaded by the first request; without the module every request
// fails with PlainHttpError, as an unreachable server does.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <qcorotask.h>
#include <stdexcept>

class PlainHttpError : public std::runtime_error
{
public:
    // `status` is 0 when no answer came; `body` is the answer's body for a status outside 200..299.
    PlainHttpError(const QString &message, int status, QByteArray body = {});
    int status() const { return _status; }
    const QByteArray &body() const { return _body; }

private:
    int _status;
    QByteArray _body;
};

struct PlainHttpOptions {
    // Limit for the connection to come up; zero means none.
    std::chrono::milliseconds connectTimeout{0};
    // Limit for a pause between two pieces of the answer; zero means none.
    std::chrono::milliseconds transferTimeout{0};
    // A body larger than this many bytes ends the transfer with a failure; zero means no cap.
    qint64 maxBytes = 0;
    QByteArray accept;
};

struct PlainHttpResponse {
    int status = 0;
    QByteArray body;
};

class PlainHttpTransport : public QObject
{
    Q_OBJECT
public:
    using Progress = std::function<void(qint64 received, qint64 total)>; // total is -1 when unknown
    using QObject::QObject;

    virtual QCoro::Task<PlainHttpResponse> get(const QUrl &url, const PlainHttpOptions &options) = 0;
    virtual QCoro::Task<PlainHttpResponse> postJson(const QUrl &url, const QByteArray &body,
                                                    const PlainHttpOptions &options) = 0;
    virtual QCoro::Task<void> download(const QUrl &url, const QString &filePath,
                                       const Progress &progress) = 0;
};

// The module's transport, or a stand-in whose every request fails.
PlainHttpTransport *createPlainHttpTransport(QObject *parent);
