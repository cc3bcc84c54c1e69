/*
 * Turns requests, answers and failures into developer-log lines, each block opened by a separator.
 * The time shown comes from the stamp that the request stage leaves in the request, which travels
 * on inside the answer or the failure. The client may call response on a pool thread, so it should
 * keep to its argument and touch no window state.
 */
#include "services/network/http_log.h"

#include "core/utils/clock.h"
#include "platform/dev_log.h"
#include "services/network/http_exception.h"
#include "services/network/http_request.h"

#include <QDateTime>

namespace
{

const QString kSeparator(68, u'=');

QString compactJsonText(const Json &json)
{
    // An indent of -1 keeps the text on one line, and the replace handler substitutes invalid
    // UTF-8, where the default would throw out of a mere log call.
    return QString::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

bool isReadableText(const QByteArray &contentType)
{
    // Lower-cased first, as media types ignore case. A missing type is taken as text;
    // "application/problem+json" passes by containing "json", "image/png" does not.
    const QByteArray type = contentType.toLower();
    return type.isEmpty() || type.startsWith("text/") || type.contains("json") || type.contains("xml") ||
           type.contains("x-www-form-urlencoded");
}

QString answerBodyText(const HttpResponse &response)
{
    // The parsed document is preferred, then readable text; binary data is only summed up, as in
    // "<2048 bytes of image/png>".
    if (response.json)
        return QString::fromStdString(response.json->root().dump());
    const QByteArray type = response.header("Content-Type");
    if (isReadableText(type))
        return response.text();
    return QStringLiteral("<%1 bytes of %2>").arg(response.body.size()).arg(QString::fromLatin1(type));
}

} // namespace

namespace HttpLog
{

qint64 elapsedMs(const HttpRequest &request)
{
    // A missing stamp converts to an invalid QDateTime, which gives 0.
    const QDateTime start = request.extra.value(QStringLiteral("startTime")).toDateTime();
    if (!start.isValid())
        return 0;
    return start.msecsTo(AppClock::now());
}

void request(const HttpRequest &request, const QString &baseUrl)
{
    devLog(kSeparator);
    devLog(QStringLiteral("🚀 API Request: ") + QString::fromLatin1(request.method) + u' ' + baseUrl + u' ' +
           request.path);
    // Tested before the body's type, so the mark withholds multipart fields and file names as well
    // as JSON.
    if (request.extra.value(QString::fromLatin1(kWithholdBodyFromLog)).toBool()) {
        devLog(QStringLiteral("📦 Data: <withheld>"));
    } else if (const auto *form = std::get_if<MultipartForm>(&request.body)) {
        devLog(QStringLiteral("📦 Fields: ") + compactJsonText(form->fieldsForLog()));
        devLog(QStringLiteral("📎 Files: ") + compactJsonText(form->filesForLog()));
    } else if (const auto *json = std::get_if<Json>(&request.body)) {
        devLog(QStringLiteral("📦 Data: ") + compactJsonText(*json));
    } else {
        devLog(QStringLiteral("📦 Data: null"));
    }
}

void response(const HttpResponse &response)
{
    devLog(kSeparator);
    devLog(QStringLiteral("✅ API Response (") + QString::number(elapsedMs(response.request)) +
           QStringLiteral(" ms): ") + QString::fromLatin1(response.request.method) + u' ' +
           QString::number(response.statusCode) + QStringLiteral("   ") + response.url.toString());
    devLog(QStringLiteral("📥 Data: ") + answerBodyText(response));
}

void failure(const HttpException &failure)
{
    devLog(kSeparator);
    devLog(QStringLiteral("❌ API Error (") + QString::number(elapsedMs(failure.request())) +
           QStringLiteral(" ms): ") + failure.url().toString());
    // A connection that never got an answer logs "null" here. The body follows only for an
    // unreadable 2xx answer, which also guarantees that a response is attached to dereference.
    const auto status = failure.statusCode();
    devLog(QStringLiteral("🛑 Status Code: ") +
           (status ? QString::number(*status) : QStringLiteral("null")));
    // What came back in place of the endpoint's answer (a proxy's page, JSON that cannot be read) is what
    // the developer needs to see.
    if (failure.isUnreadableAnswer())
        devLog(QStringLiteral("📥 Data: ") + answerBodyText(*failure.response()));
}

} // namespace HttpLog
