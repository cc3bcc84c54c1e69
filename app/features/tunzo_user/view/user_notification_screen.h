#pragma once
// The guest's notifications: a spinner while a page loads, "No notifications yet" when there are none, else
// the cards (pull down to reload), and under them the pager while there is more than one page (on wide
// windows only). Each build reloads the count and the page once it has been painted.

#include <QPointer>
#include <QPropertyNotifier>
#include <QWidget>
#include <vector>

class NotificationController;
struct GuestReach;
class QVBoxLayout;

class UserNotificationScreen : public QWidget
{
    Q_OBJECT
public:
    UserNotificationScreen(NotificationController &notifications, const GuestReach &reach,
                           QWidget *parent = nullptr);

private:
    void rebuildList();
    void rebuildPager();
    QWidget *buildCards();

    QPointer<NotificationController> _controller;
    QVBoxLayout *_column = nullptr;
    QWidget *_list = nullptr;
    QWidget *_pager = nullptr;
    std::vector<QPropertyNotifier> _notifiers;
};
