/*
 * Forwards requests to one transport, made on first use and then reused. The task a caller awaits
 * is the transport's own, so its failures reach the caller unchanged.
 */
#include "services/network/plain_http_client.h"

PlainHttpClient::PlainHttpClient(QObject *parent) : QObject(parent) {}

// The transport, a child, goes with the client; it lets its requests end safely (plain_http_transport.h).
PlainHttpClient::~PlainHttpClient() = default;

PlainHttpTransport &PlainHttpClient::transport()
{
    // The QPointer turns null when the transport is destroyed, so a later request makes a new one
    // instead of using a dangling pointer.
    if (!_transport)
        _transport = createPlainHttpTransport(this);
    return *_transport;
}

QCoro::Task<PlainHttpClient::Response> PlainHttpClient::get(const QUrl &url, const Options &options)
{
    return transport().get(url, options);
}

QCoro::Task<PlainHttpClient::Response> PlainHttpClient::postJson(const QUrl &url, const QByteArray &body,
                                                                 const Options &options)
{
    return transport().postJson(url, body, options);
}

QCoro::Task<void> PlainHttpClient::download(const QUrl &url, const QString &filePath,
                                            const Progress &progress)
{
    return transport().download(url, filePath, progress);
}
