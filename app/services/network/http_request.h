#pragma once
// The values that travel through the REST client: a request as the caller describes it, a multipart form
// and an answer. A request is kept as a plain value so that the silent re-login can send it again unchanged.

#include "core/models/json_document.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <chrono>
#include <memory>
#include <optional>
#include <variant>

class HttpTransfer;

// Query keys and values in the order in which they are sent (values are percent-encoded on the wire).
using QueryItems = QList<QPair<QString, QString>>;

// One file of a multipart upload, held in memory so that the form can be built again for a re-send.
struct UploadFile {
    QString fileName;
    QByteArray contentType; // "image/jpeg", "application/octet-stream", ...
    QByteArray data;
};

struct FilePart {
    QString field;
    UploadFile file;
};

struct MultipartForm {
    QList<QPair<QString, QString>> fields; // text fields in order
    QList<FilePart> files;                 // file parts in order

    // Field name → value, and field name → file name (a list when a field carries several files), as JSON
    // objects for the developer log.
    Json fieldsForLog() const;
    Json filesForLog() const;
};

// No body, a JSON body, or multipart form data.
using HttpBody = std::variant<std::monostate, Json, MultipartForm>;

struct HttpRequest {
    QByteArray method = "GET";
    QString path; // relative to the client's base URL, or an absolute http(s) URL
    QueryItems query;
    HttpBody body;
    QMap<QByteArray, QByteArray> headers;
    QVariantMap extra;          // "startTime": when the request stage ran
    bool isResent = false;      // sent again after a silent re-login; never re-logs in a second time
    bool readOffThread = false; // the answer is parsed and logged on a pool thread, not the window's
    std::optional<std::chrono::milliseconds> receiveTimeout; // the client's when none
    std::optional<std::chrono::milliseconds> deadline;       // the client's when none
    std::optional<qint64> maxAnswerBytes;                    // the client's when none
    std::shared_ptr<HttpTransfer> transfer;                  // progress and cancel of a long download

    bool isMultipart() const { return std::holds_alternative<MultipartForm>(body); }
    bool isAbsolute() const;
    // The full request URI with its query, on `baseUrl` unless the path is absolute.
    QUrl url(const QString &baseUrl) const;
};

struct HttpResponse {
    int statusCode = 0;
    QByteArray body;
    std::optional<JsonDocument> json; // the body parsed, when the answer declared JSON and it parsed
    QList<QPair<QByteArray, QByteArray>> headers;
    HttpRequest request;
    QUrl url; // the full request URI

    QString text() const { return QString::fromUtf8(body); }
    QByteArray header(const QByteArray &name) const;
};

// Percent-encodes one identifier as a single path segment ("a/b?c" → "a%2Fb%3Fc"). Throws
// std::invalid_argument for an empty identifier and for "." and "..", which would name another endpoint.
QString pathSegment(const QString &identifier);
