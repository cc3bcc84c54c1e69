#pragma once

#include <QObject>
#include <QProperty>
#include <qcorotask.h>

class NotificationController : public QObject
{
    Q_OBJECT

public:
    explicit NotificationController(QObject *parent = nullptr);

    int unreadCount() const { return _unreadCount; }
    void setUnreadCount(int count) { _unreadCount = count; }
    QBindable<int> bindableUnreadCount() { return &_unreadCount; }

    QCoro::Task<void> getUnreadNotificationCount();
    QCoro::Task<void> refreshAll();

Q_SIGNALS:
    void unreadCountChanged();

private:
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(NotificationController, int, _unreadCount, 0,
                                         &NotificationController::unreadCountChanged)
};
