/*
 * Builds the client's failure value and answers questions about it. The free functions take an
 * exception_ptr, rethrow it and look at what they catch, so a caller can classify a failure inside
 * a general catch block; a foreign exception type yields false. The pointer must hold an
 * exception, as rethrowing a null one is undefined.
 */
#include "services/network/http_exception.h"

QString httpFailureKindName(HttpFailureKind kind)
{
    // There is no default case, so a compiler that checks enum switches can report a kind added
    // without a name.
    switch (kind) {
    case HttpFailureKind::connectionTimeout:
        return QStringLiteral("connection timeout");
    case HttpFailureKind::sendTimeout:
        return QStringLiteral("send timeout");
    case HttpFailureKind::receiveTimeout:
        return QStringLiteral("receive timeout");
    case HttpFailureKind::badCertificate:
        return QStringLiteral("bad certificate");
    case HttpFailureKind::badResponse:
        return QStringLiteral("bad response");
    case HttpFailureKind::cancel:
        return QStringLiteral("request cancelled");
    case HttpFailureKind::connectionError:
        return QStringLiteral("connection error");
    case HttpFailureKind::unknown:
        break;
    }
    return QStringLiteral("unknown");
}

bool isConnectionLoss(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const HttpException &failure) {
        // A refused certificate, a cancellation and an unknown failure are not losses, so they do
        // not count as offline.
        switch (failure.kind()) {
        case HttpFailureKind::connectionTimeout:
        case HttpFailureKind::sendTimeout:
        case HttpFailureKind::receiveTimeout:
        case HttpFailureKind::connectionError:
            return true;
        default:
            return false;
        }
    } catch (...) {
        return false;
    }
}

bool isNotFound(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const HttpException &e) {
        // Without an answer the status is an empty optional, which never equals 404.
        return e.statusCode() == 404;
    } catch (...) {
        return false;
    }
}

bool isUnreadableAnswer(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const HttpException &e) {
        return e.isUnreadableAnswer();
    } catch (...) {
        return false;
    }
}

HttpException HttpException::unreadableAnswer(HttpResponse response, QString why)
{
    // Request and URL are copied out first: the response is moved in the call below, and the order
    // in which arguments are evaluated is not fixed.
    HttpRequest request = response.request;
    QUrl url = response.url;
    return HttpException(HttpFailureKind::badResponse, std::move(request), std::move(url),
                         std::move(response),
                         why.isEmpty() ? QStringLiteral("the answer is not the endpoint's answer") : why);
}

bool HttpException::isUnreadableAnswer() const
{
    // The pairing itself is the mark: an ordinary badResponse has a status outside 200 to 299, so
    // 500 gives false and 200 gives true.
    return _kind == HttpFailureKind::badResponse && _response && _response->statusCode >= 200 &&
           _response->statusCode <= 299;
}

// _what is declared last and therefore initialised last; describe() reads the other members, so
// moving it up in the class would make it read unbuilt ones.
HttpException::HttpException(HttpFailureKind kind, HttpRequest request, QUrl url,
                             std::optional<HttpResponse> response, QString message)
    : _kind(kind), _request(std::move(request)), _url(std::move(url)), _response(std::move(response)),
      _message(std::move(message)), _what(describe().toStdString())
{
}

std::optional<int> HttpException::statusCode() const
{
    if (!_response)
        return std::nullopt;
    return _response->statusCode;
}

QString HttpException::describe() const
{
    QString text = QStringLiteral("HttpException [") + httpFailureKindName(_kind) + QStringLiteral("]: ");
    if (_response)
        text += QString::number(_response->statusCode) + u' ';
    text += QString::fromLatin1(_request.method) + u' ' + _url.toString();
    if (!_message.isEmpty())
        text += QStringLiteral(" (") + _message + u')';
    return text;
}
