#pragma once
// A guest's notification history, keyed by the stored mobile number: the unread count and one page of
// notifications (the cached first page and count first, then the backend's), the read mark of a tapped
// notification and the deletion of one. Without a stored mobile number every operation does nothing; in
// staff mode the unread count is left alone.
//
//   auto *notifications = Get::findOrPut<NotificationController>([] { return new NotificationController; });
//   GuardedZone::spawn(notifications->refreshAll());

#include "core/models/response_model/notifications/notification_history.h"

#include <QList>
#include <QObject>
#include <QProperty>
#include <QString>
#include <optional>
#include <qcorotask.h>

class ApiService;

class NotificationController : public QObject
{
    Q_OBJECT

public:
    struct Options {
        ApiService *api = nullptr; // the shared client's when none
        bool loadWhenReady = true; // registering it loads the count and the first page
    };
    static constexpr int kDefaultLimit = 20;

    explicit NotificationController(QObject *parent = nullptr);
    explicit NotificationController(Options options, QObject *parent = nullptr);

    int unreadCount() const { return _unreadCount; }
    void setUnreadCount(int count) { _unreadCount = count; }
    QBindable<int> bindableUnreadCount() { return &_unreadCount; }

    QProperty<QList<NotificationItem>> notifications;
    QProperty<bool> isCountLoading{false};
    QProperty<bool> isLoading{false};
    QProperty<int> totalNotifications{0};
    QProperty<int> totalPages{0};
    QProperty<int> currentPage{1};
    QProperty<int> limit{kDefaultLimit};

    void onInit();
    // The count and the history at the same time; completes when both have.
    QCoro::Task<void> refreshAll();
    QCoro::Task<void> getUnreadNotificationCount();
    QCoro::Task<void> getNotificationHistory();
    // Shows the notification read at once and tells the backend; a refused mark is undone, silently.
    QCoro::Task<void> markAsRead(QString id);
    // Removes the notification once the backend confirms; a failure goes to the error handler.
    QCoro::Task<void> deleteNotification(QString id);
    void onPageChanged(int page);

    static inline const QString kDeletedMessage = QStringLiteral("Notification deleted successfully");

Q_SIGNALS:
    void unreadCountChanged();

private:
    void applyHistory(const NotificationHistoryResponce &answer);
    void setReadMark(const QString &id, std::optional<bool> isRead);

    Options _options;
    ApiService &_api;
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(NotificationController, int, _unreadCount, 0,
                                         &NotificationController::unreadCountChanged)
};
