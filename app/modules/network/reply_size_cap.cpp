/*
 * Marks an oversized reply with a property on the reply itself, so it can be checked after its end
 * without any other state.
 */
#include "modules/network/reply_size_cap.h"

#include <QNetworkReply>

namespace
{

constexpr auto kTooLarge = "replyTooLarge";

} // namespace

void capReplySize(QNetworkReply *reply, qint64 maxBytes)
{
    if (maxBytes <= 0)
        return;
    // One byte above the cap lets the excess show: with a cap of 100 the buffer takes 101, and 101
    // > 100 trips the check.
    reply->setReadBufferSize(maxBytes + 1);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [reply, maxBytes](qint64 received, qint64 total) {
                         // An unknown length comes as -1 and never trips; the mark keeps the abort
                         // from being queued twice.
                         if ((received > maxBytes || total > maxBytes) && !replyTooLarge(reply)) {
                             reply->setProperty(kTooLarge, true);
                             // Aborting inside the reply's own signal is not safe; the abort runs from the
                             // event loop.
                             QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
                         }
                     });
}

bool replyTooLarge(const QNetworkReply *reply)
{
    return reply->property(kTooLarge).toBool();
}
