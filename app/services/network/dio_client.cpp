#include "services/network/dio_client.h"

#include "core/utils/api_base_url.h"
#include "services/network/api_service.h"
#include "services/network/http_client.h"
#include "services/storage_service/storage_service.h"

#include <QCoreApplication>

DioClient &DioClient::instance()
{
    // Belongs to the application object, so it goes with the event loop it runs on.
    static DioClient *client = new DioClient;
    return *client;
}

DioClient::DioClient()
    : QObject(QCoreApplication::instance()), _dio(new HttpClient({.baseUrl = apiBaseUrl()}, this)),
      _apiService(new ApiService(*_dio))
{
    // Read on every request, so a token written by sign-in or re-login counts from the next request on.
    _dio->setTokenReader([] { return StorageService().accessToken(); });
}

DioClient::~DioClient()
{
    delete _apiService;
}
