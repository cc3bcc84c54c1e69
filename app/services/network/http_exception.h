#pragma once
// The one failure of the REST client. It travels unchanged from the client through the endpoint client to
// the caller, which hands it to the error handler or to its offline path.

#include "services/network/http_request.h"

#include <QString>
#include <exception>
#include <optional>
#include <string>

enum class HttpFailureKind {
    connectionTimeout, // no connection within the connect time-out
    sendTimeout,
    receiveTimeout, // connected, but no answer (or no further data) within the receive time-out
    badCertificate, // the TLS handshake or the server's certificate was refused
    badResponse,    // an answer with a status outside 200 to 299; the answer is attached
    cancel,
    connectionError, // refused, unreachable, host not found, connection dropped
    unknown,
};

// "connection timeout", "bad response", ...
QString httpFailureKindName(HttpFailureKind kind);

// True for the four kinds that mean the backend could not be reached (connection, send and receive
// time-out, connection error): an offline-tolerant change then goes to the outbox.
bool isConnectionLoss(std::exception_ptr error);
// True when the failure is an HTTP answer 404.
bool isNotFound(std::exception_ptr error);
// True for a 2xx answer whose body cannot be read as the endpoint's answer (an HTML page from a proxy, JSON
// that does not parse): the backend may never have seen the request, so it is a failure to try again.
bool isUnreadableAnswer(std::exception_ptr error);

class HttpException : public std::exception
{
public:
    HttpException(HttpFailureKind kind, HttpRequest request, QUrl url,
                  std::optional<HttpResponse> response = {}, QString message = {});

    HttpFailureKind kind() const { return _kind; }
    const HttpRequest &request() const { return _request; }
    // The full request URI with its query.
    const QUrl &url() const { return _url; }
    const std::optional<HttpResponse> &response() const { return _response; }
    // The status of the answer, when there is one.
    std::optional<int> statusCode() const;
    // The transport's own description of the failure (may be empty).
    const QString &message() const { return _message; }

    // A 2xx answer that is not the endpoint's answer (kind badResponse, the answer attached); `why` says what
    // is wrong with it.
    static HttpException unreadableAnswer(HttpResponse response, QString why = {});
    bool isUnreadableAnswer() const;

    // "HttpException [bad response]: 401 GET http://host/api/orders"
    QString describe() const;
    const char *what() const noexcept override { return _what.c_str(); }

private:
    HttpFailureKind _kind;
    HttpRequest _request;
    QUrl _url;
    std::optional<HttpResponse> _response;
    QString _message;
    std::string _what;
};
