#pragma once
// The guest's notification bell: white, or green while the live connection is up; a badge with the unread
// count ("99+" above 99), or a plain dot with nothing unread, green while connected and red otherwise.
// Shows the guest's notifications and live connection the shell hands in (GuestReach) and asks for the
// unread count once.

#include "gui/kit/hover_widget.h"

#include <QProperty>

class NotificationController;
class HoverLift;

class NotificationIconWithBadge : public HoverWidget
{
    Q_OBJECT
public:
    explicit NotificationIconWithBadge(std::function<void()> onTap, QWidget *parent = nullptr);

    NotificationController *controller() const { return _controller; }
    bool isConnected() const;
    // "" for the dot, else the count or "99+".
    QString badgeText() const;
    static QString badgeTextFor(int unread);

protected:
    void paintEvent(QPaintEvent *) override;
    void onHoverChanged(bool hovered) override;

private:
    void refresh();

    NotificationController *_controller;
    HoverLift *_grow;
    std::vector<QPropertyNotifier> _notifiers;
};
