/*
 * Downloads a logo into memory within a time and a size limit, giving the bytes or nothing. The
 * request runs while the coroutine waits; a signal handler notes an oversized reply, and two
 * timers abort it for size or for a missing response. An abort also ends the wait, so the outcomes
 * are sorted out after co_await.
 */
#include "core/services/printing/logo_download.h"

#include "platform/dev_log.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <qcoronetworkreply.h>

namespace logo_download
{

QCoro::Task<std::optional<QByteArray>> fetch(QString url, std::chrono::milliseconds timeout)
{
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(static_cast<int>(timeout.count())); // no byte within the time-out ends it
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    reply->setReadBufferSize(kMaxBytes + 1); // memory stays bounded whatever the server sends
    // Aborting from inside the reply's own progress signal can deadlock; the check runs from a timer.
    bool tooLarge = false;
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
                     [&tooLarge](qint64 received, qint64 total) {
                         // total is the announced size, or -1 when unknown, so a reply that is too
                         // large can be stopped before its bytes arrive.
                         if (received > kMaxBytes || total > kMaxBytes)
                             tooLarge = true;
                     });
    QTimer sizeCheck;
    QObject::connect(&sizeCheck, &QTimer::timeout, reply.get(), [&tooLarge, r = reply.get()] {
        if (tooLarge || r->bytesAvailable() > kMaxBytes)
            r->abort();
    });
    sizeCheck.start(20);
    // The connection must come up within the time-out too.
    QTimer connectTimer;
    connectTimer.setSingleShot(true);
    QObject::connect(&connectTimer, &QTimer::timeout, reply.get(), [r = reply.get()] {
        // The status stays null until response headers have come in; a reply that has begun is
        // left alone.
        if (r->attribute(QNetworkRequest::HttpStatusCodeAttribute).isNull())
            r->abort();
    });
    connectTimer.start(timeout);
    co_await reply.get();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Tested before error(), because an abort for size is also reported there.
    if (tooLarge || reply->bytesAvailable() > kMaxBytes) {
        devLog(QStringLiteral("Thermal logo preload error: the logo is larger than 2 MiB"));
        co_return std::nullopt;
    }
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        devLog(QStringLiteral("Thermal logo preload error: ") + reply->errorString());
        co_return std::nullopt;
    }
    QByteArray body = reply->readAll();
    if (body.isEmpty() || body.size() > kMaxBytes)
        co_return std::nullopt;
    co_return body;
}

} // namespace logo_download
