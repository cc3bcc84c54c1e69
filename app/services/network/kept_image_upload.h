#pragma once
// A stored image of a record sent again as a multipart file part (an edited menu item keeps its pictures):
// downloaded over http or https only, without the bearer token, with time-outs and a size cap, and named
// after the last segment of its address. A relative address is a path on the API host; any other scheme
// (file:, qrc:, data:, ...) is refused, and so is a redirect to one.
//
//   const UploadFile part = co_await keptImageUpload(http, QStringLiteral("uploads/a.jpg"), apiBaseUrl());

#include "services/network/http_request.h"

#include <QString>
#include <QUrl>
#include <optional>
#include <qcorotask.h>

class PlainHttpClient;

// The address a kept image is downloaded from; none when it may not be downloaded.
std::optional<QUrl> keptImageUrl(const QString &address, const QString &apiBase);

// Throws std::runtime_error for a refused address and PlainHttpError for a failed download.
QCoro::Task<UploadFile> keptImageUpload(PlainHttpClient &http, QString address, QString apiBase);
