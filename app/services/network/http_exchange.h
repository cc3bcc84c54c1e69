#pragma once
// The network half of the REST client: sends a request that has passed the request stage and yields its 2xx
// answer, the JSON read, or throws HttpException (http_client.h tells which failure is which). It lives in
// the module "tunzo_network" with Qt Network, loaded by the first request, so starting the program does not
// load them. Without the module every request fails as a connection error: reads fail as offline ones do and
// writes stay in the outbox.

#include "services/network/http_client.h"

#include <QObject>
#include <qcorotask.h>

class HttpExchange : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // `request` must outlive the task. The exchange may be deleted while it runs: the task then fails as
    // cancelled ("client closed").
    virtual QCoro::Task<HttpResponse> exchange(const HttpRequest &request,
                                               const HttpClient::Options &options) = 0;
};

// The module's exchange, or a stand-in whose every request fails as a connection error.
HttpExchange *createHttpExchange(QObject *parent);
