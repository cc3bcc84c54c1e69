#pragma once
// Pictures the guest pages and cards load from the backend: only http and https addresses are fetched,
// without the bearer token, with a time-out for the connection and for each pause in the transfer and a cap
// on the size (the transfer ends once it is passed); they are decoded off the UI thread and kept in the
// process's pixmap cache, so a page built again shows them at once.

#include <QPixmap>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>
#include <qcorotask.h>

namespace RemoteImage
{

inline constexpr qint64 maxBytes = 5 * 1024 * 1024;
inline constexpr std::chrono::seconds connectTimeout{10};
inline constexpr std::chrono::seconds transferTimeout{15};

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
