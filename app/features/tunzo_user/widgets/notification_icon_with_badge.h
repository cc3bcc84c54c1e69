#pragma once
// The guest's notification bell: white, or green while the live connection is up; a badge with the unread
// count ("99+" above 99), or a plain dot with nothing unread, green while connected and red otherwise.
// Shows the guest's notifications and live connection of the reach its page hands in and asks for the
// unread count once.

#include "features/tunzo_user/widgets/guest_reach.h"
#include "gui/kit/hover_widget.h"

#include <QProperty>

class NotificationController;
class HoverLift;

class NotificationIconWithBadge : public HoverWidget
{
    Q_OBJECT
public:
    NotificationIconWithBadge(const GuestReach &reach, std::function<void()> onTap,
                              QWidget *parent = nullptr);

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
    std::function<QBindable<bool>()> _liveConnection;
    HoverLift *_grow;
    std::vector<QPropertyNotifier> _notifiers;
};
