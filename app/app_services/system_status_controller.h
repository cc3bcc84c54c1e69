#pragma once
// The backend's system status: the maintenance lock and the announcement strip. The root view draws the
// maintenance notice over every page while `isMaintenance` is on; the page frame shows the announcement.
//
// Status arrives from GET "/api/system/status" at start, from the sockets' "system_status_update" event, and
// from failed requests that the error handler recognises (through Helpers::showMaintenanceDialog).

#include "core/models/json_value.h"

#include <QObject>
#include <QProperty>
#include <QString>
#include <QUrl>
#include <qcorotask.h>

class PlainHttpClient;
class SocketIoClient;

class SystemStatusController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isMaintenance READ isMaintenance WRITE setIsMaintenance NOTIFY isMaintenanceChanged
                   BINDABLE bindableIsMaintenance)
    Q_PROPERTY(QString maintenanceMessage READ maintenanceMessage WRITE setMaintenanceMessage NOTIFY
                   maintenanceMessageChanged BINDABLE bindableMaintenanceMessage)
    Q_PROPERTY(bool isAnnouncementActive READ isAnnouncementActive WRITE setIsAnnouncementActive NOTIFY
                   isAnnouncementActiveChanged BINDABLE bindableIsAnnouncementActive)
    Q_PROPERTY(QString announcementMessage READ announcementMessage WRITE setAnnouncementMessage NOTIFY
                   announcementMessageChanged BINDABLE bindableAnnouncementMessage)

public:
    static constexpr auto statusPath = "/api/system/status";
    static constexpr auto defaultMaintenanceMessage = "System is undergoing maintenance.";
    static constexpr int connectTimeoutMs = 5000;

    explicit SystemStatusController(QObject *parent = nullptr);
    ~SystemStatusController() override;

    // The status address on the configured API base URL.
    static QUrl statusUrl();

    // Registry lifecycle: asks for the status (without waiting) and attaches to the sockets that exist.
    void onInit();

    // GET the status with this controller's own client (no bearer token) and apply it. Never fails: no
    // answer, a time-out, an error status or a body that is no object are dropped.
    QCoro::Task<void> checkStatus();

    // Applies a status object: message, announcement, then the maintenance switch of Helpers.
    void applyStatusUpdate(const Json &status);

    // Listens to "connect" (asks for the status while none has arrived) and "system_status_update".
    void attachToSocket(SocketIoClient *socket);

    bool isMaintenance() const { return _isMaintenance; }
    void setIsMaintenance(bool on) { _isMaintenance = on; }
    QBindable<bool> bindableIsMaintenance() { return &_isMaintenance; }

    QString maintenanceMessage() const { return _maintenanceMessage; }
    void setMaintenanceMessage(const QString &message) { _maintenanceMessage = message; }
    QBindable<QString> bindableMaintenanceMessage() { return &_maintenanceMessage; }

    bool isAnnouncementActive() const { return _isAnnouncementActive; }
    void setIsAnnouncementActive(bool on) { _isAnnouncementActive = on; }
    QBindable<bool> bindableIsAnnouncementActive() { return &_isAnnouncementActive; }

    QString announcementMessage() const { return _announcementMessage; }
    void setAnnouncementMessage(const QString &message) { _announcementMessage = message; }
    QBindable<QString> bindableAnnouncementMessage() { return &_announcementMessage; }

    // At least one status has been applied.
    bool statusReceived = false;

Q_SIGNALS:
    void isMaintenanceChanged();
    void maintenanceMessageChanged();
    void isAnnouncementActiveChanged();
    void announcementMessageChanged();

private:
    Q_OBJECT_BINDABLE_PROPERTY(SystemStatusController, bool, _isMaintenance,
                               &SystemStatusController::isMaintenanceChanged)
    Q_OBJECT_BINDABLE_PROPERTY(SystemStatusController, QString, _maintenanceMessage,
                               &SystemStatusController::maintenanceMessageChanged)
    Q_OBJECT_BINDABLE_PROPERTY(SystemStatusController, bool, _isAnnouncementActive,
                               &SystemStatusController::isAnnouncementActiveChanged)
    Q_OBJECT_BINDABLE_PROPERTY(SystemStatusController, QString, _announcementMessage,
                               &SystemStatusController::announcementMessageChanged)

    void attachToSockets();

    PlainHttpClient *_http;
    bool _socketsAttached = false;
};
