#pragma once
// The one REST client of the application, created on first use and never rebuilt: the raw client on the
// configured API base URL with its three stages, and the endpoint client over it.
//
//   auto answer = co_await DioClient::instance().apiService().getOrdersCount();
//   auto raw = co_await DioClient::instance().dio().send("GET", "/api/stock/items");

#include <QObject>
#include <QString>

class ApiService;
class HttpClient;

class DioClient : public QObject
{
    Q_OBJECT
public:
    static DioClient &instance();

    // The raw client, for requests that are no named operation (queued replays, exports, staff accounts...).
    HttpClient &dio() const { return *_dio; }
    ApiService &apiService() const { return *_apiService; }

private:
    DioClient();
    ~DioClient() override;

    HttpClient *_dio;
    ApiService *_apiService;
};
