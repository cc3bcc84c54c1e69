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

#include "services/network/plain_http_transport.h"

#include <QObject>
#include <QPointer>

class PlainHttpClient : public QObject
{
    Q_OBJECT
public:
    using Options = PlainHttpOptions;
    using Response = PlainHttpResponse;
    using Progress = PlainHttpTransport::Progress;

    explicit PlainHttpClient(QObject *parent = nullptr);
    ~PlainHttpClient() override;

    QCoro::Task<Response> get(const QUrl &url, const Options &options = {});
    // POSTs `body` as "application/json", at most once (modules/network/single_send.h); the answer as `get`
    // gives it.
    QCoro::Task<Response> postJson(const QUrl &url, const QByteArray &body, const Options &options = {});

    // Streams the body of a GET into `filePath` (created or truncated). Throws PlainHttpError for a
    // network failure and std::runtime_error when the file cannot be written; the file is left as it is.
    QCoro::Task<void> download(const QUrl &url, const QString &filePath, const Progress &progress = {});

private:
    // Made by the first request, so that a client made while the program starts loads no network library.
    PlainHttpTransport &transport();

    QPointer<PlainHttpTransport> _transport;
};
