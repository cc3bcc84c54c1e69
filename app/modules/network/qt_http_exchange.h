#pragma once
// The REST client's network half over Qt Network (services/network/http_exchange.h): a manager that follows
// redirects only within their origin, writes sent at most once, time-outs, a deadline and a size cap for
// every answer. The module's entry `tunzoCreateHttpExchange` makes one.

#include "services/network/http_exchange.h"

#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

class QtHttpExchange : public HttpExchange
{
    Q_OBJECT
public:
    // Takes ownership of `manager`; none makes a SameOriginNetworkAccessManager.
    explicit QtHttpExchange(QObject *parent = nullptr, QNetworkAccessManager *manager = nullptr);

    QCoro::Task<HttpResponse> exchange(const HttpRequest &request,
                                       const HttpClient::Options &options) override;

private:
    QNetworkReply *dispatch(QNetworkRequest &networkRequest, const HttpRequest &request);

    QPointer<QNetworkAccessManager> _manager;
};
