#include "features/tunzo_user/widgets/notification_icon_with_badge.h"

#include "features/tunzo_user/controller/notification_controller.h"
#include "gui/kit/hover_lift.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "platform/translator.h"

#include <QPainter>

NotificationIconWithBadge::NotificationIconWithBadge(const GuestReach &reach, std::function<void()> onTap,
                                                     QWidget *parent)
    : HoverWidget(parent), _controller(&reach.notifications()), _liveConnection(reach.liveConnection),
      _grow(new HoverLift(
          200, [this](qreal) { update(); }, this))
{
    setObjectName(QStringLiteral("notificationBell"));
    setAccessibleName(trKey(QStringLiteral("notifications")));
    setFixedSize(44, 40);
    setOnTap(std::move(onTap));
    (void)_controller->getUnreadNotificationCount();
    _notifiers.push_back(_controller->bindableUnreadCount().addNotifier([this] { refresh(); }));
    if (QBindable<bool> live = _liveConnection(); live.isValid())
        _notifiers.push_back(live.addNotifier([this] { refresh(); }));
    refresh();
}

bool NotificationIconWithBadge::isConnected() const
{
    const QBindable<bool> live = _liveConnection();
    return live.isValid() && live.value();
}

QString NotificationIconWithBadge::badgeTextFor(int unread)
{
    if (unread <= 0)
        return {};
    return unread > 99 ? QStringLiteral("99+") : QString::number(unread);
}

QString NotificationIconWithBadge::badgeText() const
{
    return badgeTextFor(_controller->unreadCount());
}

void NotificationIconWithBadge::refresh()
{
    setToolTip(isConnected() ? QStringLiteral("Live Connection Active")
                             : QStringLiteral("Connecting to Live Updates..."));
    update();
}

void NotificationIconWithBadge::onHoverChanged(bool hovered)
{
    _grow->setTarget(hovered);
}

void NotificationIconWithBadge::paintEvent(QPaintEvent *)
{
    const bool connected = isConnected();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = 24 * (1.0 + 0.1 * _grow->progress());
    const QRectF bell((width() - side) / 2, (height() - side) / 2, side, side);
    AppIcons::paint(p, AppIcon::bell, bell, connected ? AppTheme::liveGreen : AppTheme::white);
    const QColor badge = connected ? AppTheme::liveGreen : AppTheme::errorRed;
    const QString text = badgeText();
    p.setPen(QPen(AppTheme::white, 1.2));
    if (connected) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(AppTheme::withOpacity(AppTheme::liveGreen, 0.35), 3));
    }
    if (text.isEmpty()) {
        const QRectF dot(bell.right() - 8, bell.top() - 1, 9, 9);
        if (connected)
            p.drawEllipse(dot.adjusted(-1, -1, 1, 1));
        p.setPen(QPen(AppTheme::white, 1.2));
        p.setBrush(badge);
        p.drawEllipse(dot);
        return;
    }
    QFont f = AppTheme::font(AppTheme::textMicro, QFont::Bold);
    const int w = std::max(16, QFontMetrics(f).horizontalAdvance(text) + 8);
    const QRectF pill(std::min(bell.right() - 8, width() - w - 1.0), bell.top() - 3, w, 15);
    if (connected)
        p.drawRoundedRect(pill.adjusted(-1, -1, 1, 1), 8, 8);
    p.setPen(QPen(AppTheme::white, 1.2));
    p.setBrush(badge);
    p.drawRoundedRect(pill, 7.5, 7.5);
    p.setFont(f);
    p.setPen(AppTheme::white);
    p.drawText(pill, Qt::AlignCenter, text);
}
