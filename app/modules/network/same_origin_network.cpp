/*
 * Sends each request with redirects held for approval and compares every target with the URL first
 * requested. A match is let through; otherwise a property marks the reply before its abort is
 * queued, so the mark is there when the reply finishes.
 */
#include "modules/network/same_origin_network.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace
{

constexpr auto kLeftOrigin = "sameOriginLeft";

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    // A URL without a port counts as having its scheme's default, so https with no port equals
    // https with 443.
    const auto defaultPort = [](const QUrl &url) {
        return url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80;
    };
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(defaultPort(a)) == b.port(defaultPort(b));
}

} // namespace

bool SameOriginNetworkAccessManager::leftOrigin(const QNetworkReply *reply)
{
    return reply->property(kLeftOrigin).toBool();
}

QNetworkReply *SameOriginNetworkAccessManager::createRequest(Operation operation,
                                                             const QNetworkRequest &request,
                                                             QIODevice *outgoingData)
{
    QNetworkRequest verified(request);
    verified.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply *reply = QNetworkAccessManager::createRequest(operation, verified, outgoingData);
    // Taken from the request, not from the last hop, so a chain of redirects is held to the first
    // origin throughout.
    const QUrl origin = request.url();
    connect(reply, &QNetworkReply::redirected, reply, [reply, origin](const QUrl &target) {
        if (sameOrigin(origin, target)) {
            Q_EMIT reply->redirectAllowed();
            return;
        }
        reply->setProperty(kLeftOrigin, true);
        // Not inside the reply's own signal: the abort runs from the event loop.
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    });
    return reply;
}
