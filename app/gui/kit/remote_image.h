#pragma once
// Pictures the guest pages and cards load from the backend. The bytes come from ImageDownloadCache (http
// and https only, without the bearer token, with time-outs and a size cap; the bytes of a precached picture
// without a request); they are decoded off the UI thread and kept in the process's pixmap cache, so a page
// built again shows them at once.

#include <QPixmap>
#include <QString>
#include <QUrl>
#include <optional>
#include <qcorotask.h>

namespace RemoteImage
{

// The address as a URL that may be fetched: absolute, http or https; none otherwise (a bare file name, a
// "file:", "ftp:" or "data:" address).
std::optional<QUrl> fetchableUrl(const QString &address);

// The picture already in the cache for this address and size, when there is one.
std::optional<QPixmap> cached(const QUrl &url, int largestSide);

// Downloads and decodes the picture (larger ones scaled to `largestSide` on their longer side, 0 = as it
// is) and caches it. A null pixmap for any failure: refused address, network failure, time-out, size cap,
// undecodable bytes.
QCoro::Task<QPixmap> fetch(QUrl url, int largestSide);

} // namespace RemoteImage
