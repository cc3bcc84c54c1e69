#pragma once
// One notification of the guest's history: an avatar in the colour of its type, the title (with a "New"
// badge while unread), the time it was sent, a delete button and the body. A tap runs the tap action; the
// delete button, or a swipe from the right towards the left, asks first and runs the delete action only
// when the guest answers "Delete". The card stays until the list drops the notification.
//
//   new NotificationCard(item, [c, id] { spawn(c->markAsRead(id)); }, [c, id] {
//   spawn(c->deleteNotification(id)); });

#include "core/models/response_model/notifications/notification_history.h"
#include "gui/theme/app_icons.h"

#include <QColor>
#include <QWidget>
#include <functional>

class NotificationCard : public QWidget
{
    Q_OBJECT
public:
    // The avatar of a notification type (compared in lower case).
    struct TypeLook {
        AppIcon icon;
        QColor colour;
    };
    static TypeLook lookOf(const std::optional<QString> &type);

    NotificationCard(const NotificationItem &item, std::function<void()> onTap,
                     std::function<void()> onDelete, QWidget *parent = nullptr);

    // Opens the confirmation dialog; "Delete" runs the delete action.
    void askToDelete();
    bool isUnread() const { return _unread; }

    // The share of the card's width a swipe must cover to ask for the deletion.
    static constexpr qreal kSwipeShare = 0.4;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setSwipe(int offset);

    std::function<void()> _onTap;
    std::function<void()> _onDelete;
    QWidget *_face = nullptr;
    bool _unread = false;
    QColor _colour;
    bool _pressed = false;
    QPoint _pressAt;
    int _swipe = 0;
};
