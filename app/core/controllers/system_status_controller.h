/*
 * Stores two independent pairs, each a flag and its message, as bindable properties. A setter
 * writes its value straight into the property, which emits the change signal when the value
 * differs, so bindings, QML and signal handlers all see the same state.
 */
#pragma once
// The backend's system status: the maintenance lock and the announcement strip. The root view draws the
// maintenance notice over every page while `isMaintenance` is on; the page frame shows the announcement.

#include <QObject>
#include <QProperty>
#include <QString>

// The flags start out false and the messages empty. Switching a flag off leaves its message as it
// was, so readers should look at the flag and not at whether there is text.
class SystemStatusController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isMaintenance READ isMaintenance WRITE setIsMaintenance NOTIFY isMaintenanceChanged BINDABLE
                   bindableIsMaintenance)
    Q_PROPERTY(QString maintenanceMessage READ maintenanceMessage WRITE setMaintenanceMessage NOTIFY
                   maintenanceMessageChanged BINDABLE bindableMaintenanceMessage)
    Q_PROPERTY(bool isAnnouncementActive READ isAnnouncementActive WRITE setIsAnnouncementActive NOTIFY
                   isAnnouncementActiveChanged BINDABLE bindableIsAnnouncementActive)
    Q_PROPERTY(QString announcementMessage READ announcementMessage WRITE setAnnouncementMessage NOTIFY
                   announcementMessageChanged BINDABLE bindableAnnouncementMessage)

public:
    using QObject::QObject;

    bool isMaintenance() const { return _isMaintenance; }
    // Outside a property update group the signal goes out during this call. A handler that reads
    // the message at that moment sees the old one unless the message was set first.
    void setIsMaintenance(bool on) { _isMaintenance = on; }
    // A binding installed through this object stays until it is replaced or the setter is called,
    // since a direct write removes it.
    QBindable<bool> bindableIsMaintenance() { return &_isMaintenance; }

    QString maintenanceMessage() const { return _maintenanceMessage; }
    void setMaintenanceMessage(const QString &message) { _maintenanceMessage = message; }
    QBindable<QString> bindableMaintenanceMessage() { return &_maintenanceMessage; }

    bool isAnnouncementActive() const { return _isAnnouncementActive; }
    // As with maintenance, set the message before the flag when a handler reads both.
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
    // The macro ties the stored value to its signal, so the setters need neither a comparison nor
    // an emit of their own.
    Q_OBJECT_BINDABLE_PROPERTY(SystemStatusController, bool, _isMaintenance,
                               &SystemStatusController::isMaintenanceChanged)
    Q_OBJECT_BINDABLE_PROPERTY(SystemStatusController, QString, _maintenanceMessage,
                               &SystemStatusController::maintenanceMessageChanged)
    Q_OBJECT_BINDABLE_PROPERTY(SystemStatusController, bool, _isAnnouncementActive,
                               &SystemStatusController::isAnnouncementActiveChanged)
    Q_OBJECT_BINDABLE_PROPERTY(SystemStatusController, QString, _announcementMessage,
                               &SystemStatusController::announcementMessageChanged)
};
