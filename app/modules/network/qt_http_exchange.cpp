/*
 * Carries out one HTTP request as a coroutine and turns its outcome into either a 2xx response or
 * a thrown HttpException. exchange() builds the network request, lets dispatch() choose the verb
 * and encode the body, sets limits on the reply and waits for its end. It then tests for failures
 * from the most specific cause to the most general, and only after that reads the body, parses
 * declared JSON and judges the status. The helpers above it encode multipart forms and sort Qt's
 * error codes into failure kinds.
 */
#include "modules/network/qt_http_exchange.h"

#include "core/utils/pool_task.h"
#include "modules/network/reply_end.h"
#include "modules/network/reply_size_cap.h"
#include "modules/network/reply_watchdog.h"
#include "modules/network/same_origin_network.h"
#include "modules/network/single_send.h"
#include "services/network/http_transfer.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>
#include <algorithm>

namespace
{

const QByteArray kContentType = "Content-Type";

bool declaresJson(const QByteArray &contentType)
{
    // Parameters and case are ignored: "Application/JSON; charset=utf-8" becomes
    // "application/json". The "+json" suffix also admits types such as "application/problem+json".
    const QByteArray mediaType = contentType.split(';').value(0).trimmed().toLower();
    return mediaType == "application/json" || mediaType == "text/json" || mediaType.endsWith("+json");
}

// A page meant for a person (a proxy's or a captive portal's), never an answer of the API.
bool declaresHtml(const QByteArray &contentType)
{
    const QByteArray mediaType = contentType.split(';').value(0).trimmed().toLower();
    return mediaType == "text/html" || mediaType == "application/xhtml+xml";
}

// A 2xx answer that cannot be the endpoint's: an HTML page, or JSON that does not parse.
bool isUnreadable(const HttpResponse &response)
{
    const QByteArray contentType = response.header(kContentType);
    if (declaresHtml(contentType))
        return true;
    // Needs parseJsonBody to have run, since an unset `json` is the sign of a failed parse. An
    // empty body declared as JSON is accepted.
    return declaresJson(contentType) && !response.body.isEmpty() && !response.json;
}

// A quoted-string parameter of Content-Disposition: quotes and line breaks cannot end the header early.
QByteArray quotedParameter(const QString &value)
{
    // For example, the name a"b is sent as "a%22b".
    QByteArray out = value.toUtf8();
    out.replace('"', "%22").replace('\r', "").replace('\n', "");
    return '"' + out + '"';
}

// A boundary no part's bytes contain, as multipart/form-data requires.
QByteArray boundaryFor(const MultipartForm &form)
{
    // Draws a new random boundary until no field value or file content holds it; a repeat is rare,
    // as each carries 64 random bits.
    for (;;) {
        const QByteArray boundary =
            "boundary_.oOo._" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        const auto holds = [&boundary](const QByteArray &bytes) { return bytes.contains(boundary); };
        const bool clash = std::any_of(form.fields.begin(), form.fields.end(),
                                       [&](const auto &field) { return holds(field.second.toUtf8()); }) ||
                           std::any_of(form.files.begin(), form.files.end(),
                                       [&](const FilePart &part) { return holds(part.file.data); });
        if (!clash)
            return boundary;
    }
}

// The form's bytes as multipart/form-data, parts in order, each closed by its boundary.
QByteArray multipartBody(const MultipartForm &form, const QByteArray &boundary)
{
    QByteArray body;
    const auto part = [&](const QByteArray &headers, const QByteArray &content) {
        // `headers` already ends in a line break, so the one added here makes the blank line that
        // separates headers from content. A field a with value 1 and boundary B gives --B, the
        // Content-Disposition line, an empty line, then 1.
        body += "--" + boundary + "\r\n" + headers + "\r\n" + content + "\r\n";
    };
    for (const auto &[name, value] : form.fields)
        part("Content-Disposition: form-data; name=" + quotedParameter(name) + "\r\n", value.toUtf8());
    for (const auto &[field, file] : form.files) {
        const QByteArray type =
            file.contentType.isEmpty() ? QByteArray("application/octet-stream") : file.contentType;
        part("Content-Disposition: form-data; name=" + quotedParameter(field) + "; filename=" +
                 quotedParameter(file.fileName) + "\r\n" + kContentType + ": " + type + "\r\n",
             file.data);
    }
    // The two trailing dashes mark the end of the whole body; a form without parts consists of
    // this line alone.
    body += "--" + boundary + "--\r\n";
    return body;
}

HttpFailureKind transportFailureKind(QNetworkReply::NetworkError error, bool connected)
{
    switch (error) {
    case QNetworkReply::TimeoutError:
        // Qt has one time-out code for both phases, so `connected` decides: a time-out after the
        // connection was made is a receive time-out.
        return connected ? HttpFailureKind::receiveTimeout : HttpFailureKind::connectionTimeout;
    case QNetworkReply::OperationCanceledError:
        return HttpFailureKind::cancel;
    case QNetworkReply::SslHandshakeFailedError:
        return HttpFailureKind::badCertificate;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::UnknownNetworkError:
    // The connection dropped after a write went out and the write is not sent again (single_send.h).
    case QNetworkReply::ContentReSendError:
        return HttpFailureKind::connectionError;
    default:
        break;
    }
    // Relies on Qt numbering its proxy errors as one block between these two values.
    const bool proxyFailure =
        error >= QNetworkReply::ProxyConnectionRefusedError && error <= QNetworkReply::UnknownProxyError;
    return proxyFailure ? HttpFailureKind::connectionError : HttpFailureKind::unknown;
}

// Errors of the connection itself, as opposed to an answer with an error status.
bool isTransportError(QNetworkReply::NetworkError error)
{
    // Qt numbers network and proxy errors below ContentAccessDenied, and content errors from there
    // on. So a 404 (ContentNotFoundError) is not a transport error and goes on to be read as an
    // answer, while ContentReSendError lies above the limit and has to be named.
    return (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) ||
           error == QNetworkReply::ContentReSendError;
}

HttpResponse takeResponse(QNetworkReply *reply, const HttpRequest &request, const QUrl &url)
{
    HttpResponse response;
    response.statusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.headers = reply->rawHeaderPairs();
    // readAll empties the reply's buffer, so the body can be taken only once.
    response.body = reply->readAll();
    response.request = request;
    response.url = url;
    return response;
}

// An answer longer than the cap: its status and headers, without the body. A 2xx is an answer the program
// cannot read, a failure to try again; any other status fails as that status does.
HttpException oversizedAnswer(QNetworkReply *reply, const HttpRequest &request, const QUrl &url, qint64 cap)
{
    const QString why = QStringLiteral("the answer is longer than %1 bytes").arg(cap);
    // With no status there is no HTTP answer to attach, so the failure carries only the reason.
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return HttpException(HttpFailureKind::unknown, request, url, {}, why);
    HttpResponse response;
    response.statusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.headers = reply->rawHeaderPairs();
    response.request = request;
    response.url = url;
    if (response.statusCode >= 200 && response.statusCode <= 299)
        return HttpException::unreadableAnswer(std::move(response), why);
    return HttpException(HttpFailureKind::badResponse, request, url, std::move(response), why);
}

void parseJsonBody(HttpResponse &response)
{
    if (declaresJson(response.header(kContentType)) && !response.body.isEmpty()) {
        response.json = JsonDocument::parse(
            std::string_view(response.body.constData(), std::size_t(response.body.size())));
    }
}

} // namespace

// Reparenting makes this object delete the manager. `_manager` is a QPointer, so if the manager is
// destroyed earlier it turns null, which exchange() reports as "client closed".
QtHttpExchange::QtHttpExchange(QObject *parent, QNetworkAccessManager *manager)
    : HttpExchange(parent), _manager(manager ? manager : new SameOriginNetworkAccessManager)
{
    _manager->setParent(this);
}

// `request` is a reference that is read again after the waits, so the caller must keep it alive
// until the task has finished. Every outcome other than a readable 2xx answer leaves as an
// HttpException.
QCoro::Task<HttpResponse> QtHttpExchange::exchange(const HttpRequest &request,
                                                   const HttpClient::Options &options)
{
    const QUrl url = request.url(options.baseUrl);
    if (!_manager)
        throw HttpException(HttpFailureKind::cancel, request, url, {}, QStringLiteral("client closed"));
    QNetworkRequest networkRequest(url);
    for (auto header = request.headers.cbegin(); header != request.headers.cend(); ++header)
        networkRequest.setRawHeader(header.key(), header.value());

    // cancelRequested is connected only once there is a reply, so a cancellation made earlier has
    // to be checked here or the request would still go out.
    if (request.transfer && request.transfer->isCancelled())
        throw HttpException(HttpFailureKind::cancel, request, url, {}, QStringLiteral("cancelled"));
    QPointer<QNetworkReply> reply = dispatch(networkRequest, request);
    // The request's own deadline wins; without one, a multipart form gets the upload deadline and
    // anything else the general one.
    const std::chrono::milliseconds deadline =
        request.deadline.value_or(request.isMultipart() ? options.uploadDeadline : options.deadline);
    auto *watchdog = new ReplyWatchdog(reply, options.connectTimeout,
                                       request.receiveTimeout.value_or(options.receiveTimeout), deadline);
    const qint64 answerCap = request.maxAnswerBytes.value_or(options.maxAnswerBytes);
    capReplySize(reply, answerCap);
    if (HttpTransfer *transfer = request.transfer.get()) {
        QObject::connect(reply, &QNetworkReply::downloadProgress, transfer, &HttpTransfer::progress);
        QObject::connect(transfer, &HttpTransfer::cancelRequested, reply, &QNetworkReply::abort);
    }
    co_await ReplyEnd(reply);
    if (!reply) // the reply went away with its manager
        throw HttpException(HttpFailureKind::cancel, request, url, {}, QStringLiteral("client closed"));
    // Deletion waits for the event loop, so the reply can still be read below as long as nothing
    // suspends first.
    reply->deleteLater();

    // An aborted reply carries OperationCanceledError, which transportFailureKind maps to a
    // cancel. The redirect, size and time-out checks therefore come before the general error
    // check, so that their own cause is reported.
    if (SameOriginNetworkAccessManager::leftOrigin(reply))
        throw HttpException(HttpFailureKind::connectionError, request, url, {},
                            QStringLiteral("redirected to another host"));
    if (replyTooLarge(reply))
        throw oversizedAnswer(reply, request, url, answerCap);
    if (const auto expired = watchdog->expired())
        throw HttpException(*expired, request, url, {}, reply->errorString());
    const QNetworkReply::NetworkError error = reply->error();
    if (isTransportError(error))
        throw HttpException(transportFailureKind(error, watchdog->trafficSeen()), request, url, {},
                            reply->errorString());
    // Reached by errors that are neither transport errors nor tied to a status, such as an unknown
    // protocol.
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        throw HttpException(HttpFailureKind::unknown, request, url, {}, reply->errorString());

    // Copies all that is needed out of the reply before the possible wait below, during which the
    // scheduled deletion may take place.
    HttpResponse response = takeResponse(reply, request, url);
    // The lambda refers to `response` in this coroutine's frame, which stays in place because the
    // coroutine is suspended until the parsing is done.
    if (request.readOffThread)
        co_await onPool([&response] { parseJsonBody(response); });
    else
        parseJsonBody(response);
    // Checked after parsing, so a failure such as a 422 carries its parsed JSON body to the
    // caller.
    if (response.statusCode < 200 || response.statusCode > 299)
        throw HttpException(HttpFailureKind::badResponse, request, url, std::move(response));
    if (isUnreadable(response))
        throw HttpException::unreadableAnswer(std::move(response));
    co_return response;
}

// The body is looked at before the verb, so a DELETE with JSON keeps its body and goes through
// sendRequestBody; the plain calls serve requests with neither a form nor JSON.
QNetworkReply *QtHttpExchange::dispatch(QNetworkRequest &networkRequest, const HttpRequest &request)
{
    const QByteArray verb = request.method.toUpper();
    if (const auto *form = std::get_if<MultipartForm>(&request.body)) {
        const QByteArray boundary = boundaryFor(*form);
        // Replaces a Content-Type taken from the request's headers, because the receiver can split
        // the parts only with this boundary.
        networkRequest.setRawHeader(kContentType, "multipart/form-data; boundary=" + boundary);
        return sendRequestBody(*_manager, networkRequest, verb, multipartBody(*form, boundary));
    }
    if (const auto *json = std::get_if<Json>(&request.body)) {
        // Writes compact text. With `replace`, invalid UTF-8 in a string becomes the replacement
        // character; the default handler would throw instead.
        const std::string text = json->dump(-1, ' ', false, Json::error_handler_t::replace);
        return sendRequestBody(*_manager, networkRequest, verb, QByteArray::fromStdString(text));
    }
    if (verb == "GET")
        return _manager->get(networkRequest);
    if (verb == "DELETE")
        return _manager->deleteResource(networkRequest);
    if (verb == "HEAD")
        return _manager->head(networkRequest);
    // The remaining verbs, such as a POST without a body, are sent with empty content.
    return sendRequestBody(*_manager, networkRequest, verb, QByteArray());
}

extern "C" Q_DECL_EXPORT HttpExchange *tunzoCreateHttpExchange(QObject *parent)
{
    return new QtHttpExchange(parent);
}
