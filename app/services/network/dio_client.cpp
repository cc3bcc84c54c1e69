#include "services/network/dio_client.h"

#include "build_config.h"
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

QString DioClient::apiBaseUrl()
{
    const QString overridden = qEnvironmentVariable("TUNZO_API_BASE_URL").trimmed();
    return overridden.isEmpty() ? QString::fromUtf8(BuildConfig::apiBaseUrl) : overridden;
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
