#include "app_services/fcm_controller.h"

#include "core/models/common_response.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"

namespace
{

QCoro::Task<void> sendTokenDeletion(QString token)
{
    Json body = Json::object();
    body["token"] = token.toStdString();
    try {
        co_await DioClient::instance().apiService().deleteFcmToken(body);
    } catch (...) {
    }
}

} // namespace

FcmController::FcmController(QObject *parent) : QObject(parent) {}

FcmController *FcmController::instance()
{
    return Get::maybeFind<FcmController>();
}

QCoro::Task<void> FcmController::updateAndRegisterToken()
{
    co_return;
}

void FcmController::deleteTokenFromApi()
{
    if (_token.isEmpty())
        return;
    GuardedZone::spawn(sendTokenDeletion(_token));
}
