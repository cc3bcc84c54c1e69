#include "modules/network/qt_plain_http_transport.h"

#include "modules/network/reply_end.h"
#include "modules/network/reply_size_cap.h"
#include "modules/network/single_send.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace
{

// Reply properties carrying what the set-up learned to the waiting half.
constexpr auto kConnectExpired = "plainHttpConnectExpired";
constexpr auto kWriteError = "plainHttpWriteError";

// Deletes the reply when the waiting half ends, unless it already went away with its manager.
class ReplyOwner
{
public:
    explicit ReplyOwner(QNetworkReply *reply) : _reply(reply) {}
    ~ReplyOwner()
    {
        if (_reply)
            _reply->deleteLater();
    }
    ReplyOwner(const ReplyOwner &) = delete;
    ReplyOwner &operator=(const ReplyOwner &) = delete;

    // Waits for the reply to end; throws when it went away with its manager instead of finishing.
    QCoro::Task<void> ended() const
    {
        co_await ReplyEnd(_reply);
        if (!_reply)
            throw PlainHttpError(QStringLiteral("client closed"), 0);
    }

private:
    QPointer<QNetworkReply> _reply;
};

// Aborts the reply when the request has not gone out within `timeout` (the connection never came up).
void armConnectTimeout(QNetworkReply *reply, std::chrono::milliseconds timeout)
{
    if (timeout.count() <= 0)
        return;
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, [reply] {
        reply->setProperty(kConnectExpired, true);
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::requestSent, timer, &QTimer::stop);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, timer, &QTimer::stop);
    timer->start(timeout);
}

int statusOf(QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Throws for a transport failure or a status outside 2xx.
void throwOnFailure(QNetworkReply *reply)
{
    if (reply->property(kConnectExpired).toBool())
        throw PlainHttpError(QStringLiteral("connection timeout"), 0);
    if (replyTooLarge(reply))
        throw PlainHttpError(QStringLiteral("answer too large"), 0);
    const int status = statusOf(reply);
    if (status != 0 && (status < 200 || status > 299))
        throw PlainHttpError(QStringLiteral("HTTP status %1").arg(status), status, reply->readAll());
    if (reply->error() != QNetworkReply::NoError)
        throw PlainHttpError(reply->errorString(), status);
    if (status == 0)
        throw PlainHttpError(QStringLiteral("no answer"), 0);
}

std::runtime_error writeFailure(const QFile &file, const QString &reason)
{
    return std::runtime_error(
        QString(QStringLiteral("cannot write ") + file.fileName() + QStringLiteral(": ") + reason)
            .toStdString());
}

} // namespace

QtPlainHttpTransport::QtPlainHttpTransport(QObject *parent)
    : PlainHttpTransport(parent), _manager(new QNetworkAccessManager(this))
{
}

QtPlainHttpTransport::~QtPlainHttpTransport()
{
    // The client may go away inside a signal of one of its replies: a coroutine that holds it ends as the
    // answer it awaited arrives, or as the transfer time-out aborts the reply. Deleting the manager now would
    // delete that reply in the middle of its own signal; the manager and its replies go once the signal has
    // returned, and a reply still running then ends as "client closed".
    _manager->setParent(nullptr);
    _manager->deleteLater();
}

namespace
{

QNetworkRequest requestFor(const QUrl &url, const PlainHttpOptions &options)
{
    QNetworkRequest request(url);
    if (!options.accept.isEmpty())
        request.setRawHeader("Accept", options.accept);
    if (options.transferTimeout.count() > 0)
        request.setTransferTimeout(static_cast<int>(options.transferTimeout.count()));
    return request;
}

// Arms the reply's limits.
QNetworkReply *started(QNetworkReply *reply, const PlainHttpOptions &options)
{
    armConnectTimeout(reply, options.connectTimeout);
    capReplySize(reply, options.maxBytes);
    return reply;
}

} // namespace

QCoro::Task<PlainHttpResponse> QtPlainHttpTransport::get(const QUrl &url, const PlainHttpOptions &options)
{
    return finishGet(started(_manager->get(requestFor(url, options)), options));
}

QCoro::Task<PlainHttpResponse> QtPlainHttpTransport::postJson(const QUrl &url, const QByteArray &body,
                                                              const PlainHttpOptions &options)
{
    QNetworkRequest request = requestFor(url, options);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    return finishGet(started(sendRequestBody(*_manager, request, "POST", body), options));
}

QCoro::Task<PlainHttpResponse> QtPlainHttpTransport::finishGet(QNetworkReply *raw)
{
    const ReplyOwner reply(raw);
    co_await reply.ended();
    throwOnFailure(raw);
    co_return PlainHttpResponse{statusOf(raw), raw->readAll()};
}

QCoro::Task<void> QtPlainHttpTransport::download(const QUrl &url, const QString &filePath,
                                                 const Progress &progress)
{
    auto file = std::make_unique<QFile>(filePath);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw writeFailure(*file, file->errorString());

    QNetworkReply *reply = _manager->get(QNetworkRequest(url));
    QFile *out = file.release();
    out->setParent(reply);
    // The body goes to the file as it arrives, never whole into memory.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, out] {
        const QByteArray chunk = reply->readAll();
        if (!reply->property(kWriteError).isValid() && out->write(chunk) != chunk.size()) {
            reply->setProperty(kWriteError, out->errorString());
            reply->abort();
        }
    });
    if (progress)
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, progress);
    return finishDownload(reply, out);
}

QCoro::Task<void> QtPlainHttpTransport::finishDownload(QNetworkReply *raw, QFile *file)
{
    const ReplyOwner reply(raw);
    co_await reply.ended();
    if (const QVariant failed = raw->property(kWriteError); failed.isValid())
        throw writeFailure(*file, failed.toString());
    throwOnFailure(raw);
    const QByteArray rest = raw->readAll();
    if (file->write(rest) != rest.size() || !file->flush())
        throw writeFailure(*file, file->errorString());
    file->close();
}

extern "C" Q_DECL_EXPORT PlainHttpTransport *tunzoCreatePlainHttpTransport(QObject *parent)
{
    return new QtPlainHttpTransport(parent);
}
