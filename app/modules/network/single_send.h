#pragma once
// Sending a request body so that Qt's network stack never sends a write twice by itself.
//
// When a connection drops after a request went out and before its answer came, Qt's HTTP layer opens a new
// connection and sends the request again, rewinding the body, without telling anyone. For a write that is
// not idempotent (a POST that places an order) the backend may already have done it, and the second copy
// does it twice. A body sent through `sendRequestBody` with such a method is one that cannot be rewound:
// Qt then gives up with QNetworkReply::ContentReSendError instead of sending it again, and the caller
// learns that the outcome is unknown. Idempotent methods keep Qt's silent re-send, which is safe for them.
//
//   QNetworkReply *reply = sendRequestBody(manager, request, "POST", body);

#include <QByteArray>
#include <QByteArrayView>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// GET, HEAD, PUT, DELETE, OPTIONS and TRACE (any case): sending one twice has the effect of sending it once.
bool isIdempotentMethod(QByteArrayView method);

// Sends `method` with `body` through `manager`. A method that is not idempotent goes out at most once.
QNetworkReply *sendRequestBody(QNetworkAccessManager &manager, QNetworkRequest request,
                               const QByteArray &method, const QByteArray &body);
