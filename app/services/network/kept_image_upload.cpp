/*
 * Resolves a stored image address against the API base, downloads it and hands the body to
 * `imageUpload`. A refused address throws before a request is made.
 */
#include "services/network/kept_image_upload.h"

#include "services/network/image_upload.h"
#include "services/network/plain_http_client.h"

#include <chrono>
#include <stdexcept>

namespace
{

constexpr qint64 kMaxImageBytes = 10 * 1024 * 1024;
constexpr std::chrono::seconds kUploadTimeout{10};

bool isWebScheme(const QString &scheme)
{
    return scheme == u"http" || scheme == u"https";
}

} // namespace

std::optional<QUrl> keptImageUrl(const QString &address, const QString &apiBase)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    QUrl url(trimmed);
    if (!url.isValid())
        return std::nullopt;
    if (url.scheme().isEmpty()) {
        QString path = trimmed;
        while (path.startsWith(u'/') || path.startsWith(u'\\'))
            path.remove(0, 1);
        QString base = apiBase;
        while (base.endsWith(u'/'))
            base.chop(1);
        url = QUrl(base + u'/' + path);
    }
    // Checks the joined address as well: with an empty `apiBase` it has no scheme and is refused.
    if (!url.isValid() || !isWebScheme(url.scheme().toLower()) || url.host().isEmpty())
        return std::nullopt;
    return url;
}

QCoro::Task<UploadFile> keptImageUpload(PlainHttpClient &http, QString address, QString apiBase)
{
    const std::optional<QUrl> url = keptImageUrl(address, apiBase);
    if (!url)
        throw std::runtime_error("refused image address: " + address.left(80).toStdString());
    PlainHttpClient::Options options;
    options.connectTimeout = kUploadTimeout;
    options.transferTimeout = kUploadTimeout;
    options.maxBytes = kMaxImageBytes;
    const PlainHttpClient::Response answer = co_await http.get(*url, options);
    // The path leaves out the query, so "/uploads/a.jpg?v=2" is named "a.jpg".
    const QString path = url->path();
    co_return imageUpload(answer.body, path.mid(path.lastIndexOf(u'/') + 1));
}
