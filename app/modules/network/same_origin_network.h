#pragma once
// A network access manager whose requests follow a redirect only within their own origin (scheme, host and
// port). Qt's own policy follows a redirect to any host and sends the request's headers along, the bearer
// token among them: a captive portal or a moved server answering 301 would receive it. A redirect to another
// origin is not followed; the reply is aborted and `leftOrigin` tells so.
//
//   auto *network = new SameOriginNetworkAccessManager(this);
//   QNetworkReply *reply = network->get(request);
//   ... finished: if (SameOriginNetworkAccessManager::leftOrigin(reply)) → a failure to try again later

#include <QNetworkAccessManager>

class SameOriginNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT
public:
    using QNetworkAccessManager::QNetworkAccessManager;

    // The reply ended because its answer redirected it to another origin.
    static bool leftOrigin(const QNetworkReply *reply);

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override;
};
