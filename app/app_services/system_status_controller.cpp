/*
 * Keeps the maintenance and announcement state in step with the backend. A GET at start and socket
 * events both end in applyStatusUpdate(), which sets the bindable properties and passes the
 * maintenance switch to UserFeedback. Once a status has arrived, a socket connect no longer
 * triggers a new request.
 */
#include "app_services/system_status_controller.h"

#include "core/models/bounded_json.h"
#include "core/utils/api_base_url.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/user_feedback.h"
#include "services/network/plain_http_client.h"
#include "services/socket/admin_socket_service.h"
#include "services/socket/socket_io_client.h"
#include "services/socket/user_socket_service.h"

#include <QPointer>

SystemStatusController::SystemStatusController(QObject *parent)
    : QObject(parent), _http(new PlainHttpClient(this))
{
}

SystemStatusController::~SystemStatusController() = default;

QUrl SystemStatusController::statusUrl()
{
    return QUrl(apiBaseUrl() + QLatin1String(statusPath));
}

void SystemStatusController::onInit()
{
    GuardedZone::spawn(checkStatus());
    attachToSockets();
}

QCoro::Task<void> SystemStatusController::checkStatus()
{
    QPointer<SystemStatusController> self(this);
    try {
        PlainHttpClient::Options options;
        options.connectTimeout = std::chrono::milliseconds(connectTimeoutMs);
        auto request = _http->get(statusUrl(), options);
        const auto response = co_await std::move(request);
        // The self test comes first: past the wait this object may be gone, and
        // applyStatusUpdate() writes to its members.
        if (!self || response.status != 200 || response.body.isEmpty())
            co_return;
        const Json body = BoundedJson::parseOrDiscard(BoundedJson::view(response.body));
        if (body.is_object())
            applyStatusUpdate(body);
    } catch (const std::exception &) {
        // No answer, a time-out or an error status: the status stays as it is.
    }
}

void SystemStatusController::applyStatusUpdate(const Json &status)
{
    // Set before the fields are read, so an empty object counts as a status too: it means no
    // maintenance, the default message and no announcement.
    statusReceived = true;
    const auto maintenance = status.find("maintenance");
    const bool on = maintenance != status.end() && maintenance->is_boolean() && maintenance->get<bool>();
    const auto messageValue = status.find("message");
    const QString message = messageValue != status.end() && messageValue->is_string()
                                ? QString::fromStdString(messageValue->get<std::string>())
                                : QString::fromLatin1(defaultMaintenanceMessage);
    setMaintenanceMessage(message);

    const auto announcement = status.find("announcement");
    // The type is tested before the value is read because value() with a bool default throws when
    // the stored entry is of another type, such as the text "true".
    const bool active = announcement != status.end() && announcement->is_object() &&
                        announcement->value("active", Json()).is_boolean() &&
                        announcement->value("active", false);
    if (!active) {
        setIsAnnouncementActive(false);
        setAnnouncementMessage(QString());
    } else {
        const Json text = announcement->value("message", Json());
        setIsAnnouncementActive(true);
        setAnnouncementMessage(text.is_string() ? QString::fromStdString(text.get<std::string>())
                                                : QString());
    }

    // isMaintenance is not set here; this step only tells UserFeedback, after the message property
    // already holds the new text.
    if (on)
        UserFeedback::instance().showMaintenance(message);
    else
        UserFeedback::instance().hideMaintenance();
}

void SystemStatusController::attachToSocket(SocketIoClient *socket)
{
    socket->on(QStringLiteral("system_status_update"), this, [this](const Json &payload) {
        if (payload.is_object())
            applyStatusUpdate(Json(payload));
    });
    // A failed first request is made up for here: each connect asks again until one status has
    // been applied.
    connect(socket, &SocketIoClient::connected, this, [this] {
        if (!statusReceived)
            GuardedZone::spawn(checkStatus());
    });
}

void SystemStatusController::attachToSockets()
{
    if (_socketsAttached)
        return;
    // A second run would connect the listeners twice and handle each update twice; the flag is set
    // even when no socket is found below.
    _socketsAttached = true;
    // Only the connections that exist now; a service without one ends the attaching (later sockets, such
    // as the staff socket after the first sign-in, carry no listener).
    if (auto *admin = Get::maybeFind<AdminSocketService>()) {
        if (!admin->socket())
            return;
        attachToSocket(admin->socket());
    }
    if (auto *user = Get::maybeFind<UserSocketService>()) {
        if (!user->socket())
            return;
        attachToSocket(user->socket());
    }
}
