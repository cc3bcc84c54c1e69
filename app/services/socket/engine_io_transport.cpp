/*
 * Builds the address for a transport's requests: the caller's query first, then the protocol items
 * and any extras.
 */
#include "services/socket/engine_io_transport.h"

QUrl EngineIoTransport::requestUrl(const QueryItems &extra) const
{
    QueryItems items = _endpoint.query;
    items << qMakePair(QStringLiteral("EIO"), QStringLiteral("4"))
          << qMakePair(QStringLiteral("transport"), name());
    // Without a session id the request asks for a new handshake.
    if (!_sid.isEmpty())
        items << qMakePair(QStringLiteral("sid"), _sid);
    items << extra;

    QByteArray query;
    for (const auto &[key, value] : items) {
        if (!query.isEmpty())
            query += '&';
        // Encoding before joining keeps separators inside values intact: "a&b" becomes "a%26b".
        query += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    QUrl url = _endpoint.url;
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}
