#pragma once
// A bare HTTP client for requests that must not pass the REST client's stages: no base address, no bearer
// token, no re-login, no interceptors. Used by the system-status check and the self-update.
//
//   PlainHttpClient http;
//   PlainHttpClient::Response r = co_await http.get(url, {.connectTimeout = 5s});
//   co_await http.download(url, "/path/file.part", [](qint64 received, qint64 total) { ... });
//
// A refused connection, a time-out, an aborted transfer, a body over the size cap, a client deleted before
// the answer came or a status outside 200..299 (with the answer's body) throws PlainHttpError. TLS errors are
// never ignored. A client may be deleted at any time, also by the coroutine that awaits it as its answer or
// its time-out arrives.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <qcorotask.h>
#include <stdexcept>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;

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

class PlainHttpClient : public QObject
{
    Q_OBJECT
public:
    using Options = PlainHttpOptions;
    struct Response {
        int status = 0;
        QByteArray body;
    };
    using Progress = std::function<void(qint64 received, qint64 total)>; // total is -1 when unknown

    explicit PlainHttpClient(QObject *parent = nullptr);
    ~PlainHttpClient() override;

    QCoro::Task<Response> get(const QUrl &url, const Options &options = {});
    // POSTs `body` as "application/json", at most once (single_send.h); the answer as `get` gives it.
    QCoro::Task<Response> postJson(const QUrl &url, const QByteArray &body, const Options &options = {});

    // Streams the body of a GET into `filePath` (created or truncated). Throws PlainHttpError for a
    // network failure and std::runtime_error when the file cannot be written; the file is left as it is.
    QCoro::Task<void> download(const QUrl &url, const QString &filePath, const Progress &progress = {});

private:
    // The waiting halves take only the reply: GCC 12 may destroy by-value class parameters of a coroutine
    // twice, so everything else is set up before the coroutine starts.
    static QCoro::Task<Response> finishGet(QNetworkReply *reply);
    static QCoro::Task<void> finishDownload(QNetworkReply *reply, QFile *file);

    QNetworkAccessManager *_manager;
};
