#pragma once
// The plain HTTP client's network half over Qt Network (services/network/plain_http_transport.h). The
// module's entry `tunzoCreatePlainHttpTransport` makes one.

#include "services/network/plain_http_transport.h"

class QFile;
class QNetworkAccessManager;
class QNetworkReply;

class QtPlainHttpTransport : public PlainHttpTransport
{
    Q_OBJECT
public:
    explicit QtPlainHttpTransport(QObject *parent = nullptr);
    ~QtPlainHttpTransport() override;

    QCoro::Task<PlainHttpResponse> get(const QUrl &url, const PlainHttpOptions &options) override;
    QCoro::Task<PlainHttpResponse> postJson(const QUrl &url, const QByteArray &body,
                                            const PlainHttpOptions &options) override;
    QCoro::Task<void> download(const QUrl &url, const QString &filePath, const Progress &progress) override;

private:
    // The waiting halves take only the reply: GCC 12 may destroy by-value class parameters of a coroutine
    // twice, so everything else is set up before the coroutine starts.
    static QCoro::Task<PlainHttpResponse> finishGet(QNetworkReply *reply);
    static QCoro::Task<void> finishDownload(QNetworkReply *reply, QFile *file);

    QNetworkAccessManager *_manager;
};
