#pragma once
// The restaurant's logo as the settings pages and the table QR poster show it.
//
//   if (const auto logo = co_await RestaurantLogo::load(restaurant.logoUrl.value_or(QString()))) …

#include <QImage>
#include <QString>
#include <chrono>
#include <optional>
#include <qcorotask.h>

namespace RestaurantLogo
{

// The address a stored logo is loaded from: unchanged when it starts with "http", else the API host of the
// configured base address, a slash and the stored path.
QString address(const QString &logoUrl);

// Downloads the stored logo (without the bearer token, at most 2 MiB) and decodes it. None without a logo,
// for an address that is not http or https, and when the download or the decoding fails.
QCoro::Task<std::optional<QImage>> load(QString logoUrl,
                                        std::chrono::milliseconds timeout = std::chrono::seconds(10));

} // namespace RestaurantLogo
