#include "app_services/printing/logo_download.h"

#include "platform/dev_log.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <qcoronetworkreply.h>

namespace logo_download
{

QCoro::Task<std::optional<QByteArray>> fetch(QString url, std::chrono::milliseconds timeout)
{
    // The awaited reply finishes inside its own signals (an abort from a timer slot included), so the
    // coroutine resumes there: the objects it leaves behind are deleted later, never under a running slot.
    auto *manager = new QNetworkAccessManager;
    const auto cleanup = qScopeGuard([manager] { manager->deleteLater(); });
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(static_cast<int>(timeout.count())); // no byte within the time-out ends it
    QNetworkReply *reply = manager->get(request);
    reply->setReadBufferSize(kMaxBytes + 1); // memory stays bounded whatever the server sends
    auto tooLarge = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [tooLarge](qint64 received, qint64 total) {
                         if (received > kMaxBytes || total > kMaxBytes)
                             *tooLarge = true;
                     });
    // Aborting from inside the reply's own progress signal can deadlock; the checks run from timers.
    auto *sizeCheck = new QTimer(reply);
    QObject::connect(sizeCheck, &QTimer::timeout, reply, [tooLarge, reply] {
        if (*tooLarge || reply->bytesAvailable() > kMaxBytes)
            reply->abort();
    });
    sizeCheck->start(20);
    // The connection must come up within the time-out too.
    auto *connectTimer = new QTimer(reply);
    connectTimer->setSingleShot(true);
    QObject::connect(connectTimer, &QTimer::timeout, reply, [reply] {
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isNull())
            reply->abort();
    });
    connectTimer->start(timeout);

    co_await reply;
    sizeCheck->stop();
    connectTimer->stop();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (*tooLarge || reply->bytesAvailable() > kMaxBytes) {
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
