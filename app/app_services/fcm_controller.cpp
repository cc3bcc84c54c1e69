/*
 * Keeps the device's push token and turns push messages into local notifications.
 * updateAndRegisterToken fills fcmToken, and deleteTokenFromApi later sends that value to the
 * backend. A background message takes a separate path: the handler waits for the push service,
 * applies backgroundNotificationFor and shows the result through a short-lived controller.
 */
#include "app_services/fcm_controller.h"

#include "core/models/common_response.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/push_messaging.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"

#include <QPointer>

namespace
{

std::optional<QString> nonBlank(const std::optional<QString> &text)
{
    // Blank text counts as absent, but other text comes back untrimmed: "  " gives none, " Hi "
    // stays " Hi ".
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QString> dataValue(const PushMessage &message, const QString &key)
{
    const auto found = message.data.constFind(key);
    if (found == message.data.cend())
        return std::nullopt;
    return *found;
}

} // namespace

// _push is a reference, so a service passed in must outlive the controller.
FcmController::FcmController(ApiService *api, PushMessaging *push, QObject *parent)
    : QObject(parent), _api(api), _push(push ? *push : PushMessaging::instance())
{
}

FcmController *FcmController::instance()
{
    return Get::maybeFind<FcmController>();
}

void FcmController::initialize()
{
    // Makes repeated calls harmless: local notifications are set up once per controller.
    if (_isInitialized)
        return;
    _isInitialized = true;
    _push.initLocalNotifications();
}

QCoro::Task<std::optional<QString>> FcmController::updateAndRegisterToken()
{
    // The controller may be destroyed while the request is pending, so this pointer is checked
    // before fcmToken is written.
    QPointer<FcmController> self(this);
    std::optional<QString> token;
    try {
        token = co_await _push.requestToken();
    } catch (const std::exception &error) {
        devLog(QStringLiteral("❌ Push token not issued: ") + QString::fromUtf8(error.what()));
        co_return std::nullopt;
    }
    // Without a usable token, the one already held in fcmToken stays as it was.
    if (!self || !token || token->isEmpty())
        co_return std::nullopt;
    fcmToken = *token;
    co_return token;
}

QCoro::Task<void> FcmController::deleteTokenFromApi()
{
    // Takes a copy before the wait; fcmToken itself is not cleared here.
    const QString token = fcmToken.value();
    if (token.isEmpty())
        co_return;
    Json body = Json::object();
    body["token"] = token.toStdString();
    try {
        ApiService &api = _api ? *_api : DioClient::instance().apiService();
        co_await api.deleteFcmToken(body);
    } catch (...) {
        devLog(QStringLiteral("⚠️ The backend did not forget the push token"));
    }
}

void FcmController::showLocalNotification(const LocalNotification &notification)
{
    _push.showLocalNotification(notification);
}

std::optional<LocalNotification> backgroundNotificationFor(const PushMessage &message)
{
    // Only the exact text "true" silences a message; "True" or "1" does not.
    if (dataValue(message, QStringLiteral("silent")) == QStringLiteral("true") ||
        dataValue(message, QStringLiteral("type")) == QStringLiteral("silent_sync"))
        return std::nullopt;
    const auto part = message.notification;
    const std::optional<QString> title =
        part && part->title ? part->title : dataValue(message, QStringLiteral("title"));
    const std::optional<QString> body =
        part && part->body ? part->body : dataValue(message, QStringLiteral("body"));
    if (!nonBlank(title) && !nonBlank(body))
        return std::nullopt;
    // The service displays a message with a notification part itself.
    if (part)
        return std::nullopt;
    // From here on there is no notification part, so title and body came from the data map.
    LocalNotification shown;
    // The default replaces only a missing title: a message with just body "Hi" is shown under
    // "TUNZo Notification".
    shown.title = title.value_or(QStringLiteral("TUNZo Notification"));
    shown.body = body.value_or(QString());
    shown.imageUrl = dataValue(message, QStringLiteral("imageUrl"));
    // "image" is read only when the "imageUrl" key is absent.
    if (!shown.imageUrl)
        shown.imageUrl = dataValue(message, QStringLiteral("image"));
    shown.data = message.data;
    return shown;
}

QCoro::Task<void> firebaseMessagingBackgroundHandler(PushMessage message)
{
    PushMessaging &push = PushMessaging::instance();
    co_await push.initialize();
    const std::optional<LocalNotification> shown = backgroundNotificationFor(message);
    if (!shown)
        co_return;
    // No API is needed because this controller only displays; it ends with the coroutine.
    FcmController controller(nullptr, &push);
    controller.initialize();
    controller.showLocalNotification(*shown);
}
