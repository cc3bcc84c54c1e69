/*
 * Wraps one GET in a coroutine that ends in either a non-empty body or nullopt. A PlainHttpError
 * from the client is caught here and logged, so the awaiting code never sees it.
 */
#include "app_services/printing/logo_download.h"

#include "platform/dev_log.h"
#include "services/network/plain_http_client.h"

#include <QUrl>

namespace logo_download
{

// Both parameters are taken by value: the coroutine frame holds its own copies, which stay valid
// while the request is suspended.
QCoro::Task<std::optional<QByteArray>> fetch(QString url, std::chrono::milliseconds timeout)
{
    PlainHttpOptions options;
    options.connectTimeout = timeout;
    options.transferTimeout = timeout; // no byte within the time-out ends it
    options.maxBytes = kMaxBytes;
    PlainHttpClient http;
    try {
        PlainHttpResponse answer = co_await http.get(QUrl(url), options);
        // An empty body counts as no logo, so a returned value holds at least one byte.
        if (answer.body.isEmpty())
            co_return std::nullopt;
        co_return std::move(answer.body);
    } catch (const PlainHttpError &error) {
        devLog(QStringLiteral("Thermal logo preload error: ") + QString::fromUtf8(error.what()));
    }
    co_return std::nullopt;
}

} // namespace logo_download
