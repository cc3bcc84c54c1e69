/*
 * Turns a stored logo reference into an image: address() makes it a full address, then load()
 * checks the scheme, takes the bytes from the download cache or fetches them, and decodes them. A
 * step that yields nothing ends the load with none.
 */
#include "app_services/restaurant_logo.h"

#include "app_services/printing/logo_download.h"
#include "services/network/dio_client.h"
#include "services/network/http_client.h"
#include "services/network/image_download_cache.h"

#include <QUrl>

namespace RestaurantLogo
{

QString address(const QString &logoUrl)
{
    if (logoUrl.startsWith(QStringLiteral("http")))
        return logoUrl;
    // Only the scheme and authority of the base are kept: with a base path of /v1, the stored
    // uploads/a.png becomes /uploads/a.png on that host, not /v1/uploads/a.png.
    const QUrl base(DioClient::instance().dio().baseUrl());
    return base.scheme() + QStringLiteral("://") + base.authority() + u'/' +
           (logoUrl.startsWith(u'/') ? logoUrl.mid(1) : logoUrl);
}

QCoro::Task<std::optional<QImage>> load(QString logoUrl, std::chrono::milliseconds timeout)
{
    if (logoUrl.isEmpty())
        co_return std::nullopt;
    const QString from = address(logoUrl);
    const QUrl url(from);
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https"))
        co_return std::nullopt;
    // A precached logo comes from the kept bytes, without a request.
    std::optional<QByteArray> body = ImageDownloadCache::shared().kept(url);
    if (!body) {
        QCoro::Task<std::optional<QByteArray>> downloading = logo_download::fetch(from, timeout);
        body = co_await std::move(downloading);
    }
    if (!body)
        co_return std::nullopt;
    QImage image = QImage::fromData(*body);
    if (image.isNull())
        co_return std::nullopt;
    co_return image;
}

} // namespace RestaurantLogo
