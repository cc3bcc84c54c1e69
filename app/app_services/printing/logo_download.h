#pragma once
// Downloads a receipt logo: without the REST client's bearer token, only from a 2xx answer, at most 2 MiB,
// with connect and receive time-outs. Gives none on any failure; the reason goes to the developer log.

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>
#include <qcorotask.h>

namespace logo_download
{

constexpr qint64 kMaxBytes = 2 * 1024 * 1024;

QCoro::Task<std::optional<QByteArray>> fetch(QString url, std::chrono::milliseconds timeout);

} // namespace logo_download
