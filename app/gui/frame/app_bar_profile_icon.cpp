/*
 * Draws the header's account button with a connection dot and turns its menu choices into
 * navigation or a logout request. The constructor starts an endless animation and, when a socket
 * service is registered, copies its state into _connected and follows its changes. Both sources
 * only call update(), so paintEvent alone decides how the dot looks. Menu entries pass through
 * select(), which other code can also call.
 */
#include "gui/frame/app_bar_profile_icon.h"

#include "gui/frame/logout_confirmation.h"
#include "gui/theme/app_theme.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"
#include "services/socket/admin_socket_service.h"

#include <QMenu>
#include <QPainter>
#include <QVariantAnimation>

AppBarProfileIcon::AppBarProfileIcon(QWidget *parent)
    : HeaderIconButton(AppIcon::person, trKey(QStringLiteral("account")), parent),
      _animationController(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("accountButton"));
    // 1200 ms forward, 1200 ms back, for as long as the icon exists.
    _animationController->setDuration(2400);
    _animationController->setStartValue(0.0);
    _animationController->setKeyValueAt(0.5, 1.0);
    _animationController->setEndValue(0.0);
    _animationController->setEasingCurve(QEasingCurve::InOutSine);
    _animationController->setLoopCount(-1);
    connect(_animationController, &QVariantAnimation::valueChanged, this, [this] { update(); });
    _animationController->start();
    // Without a registered service _connected stays false and the dot is steady red.
    if (auto *socket = Get::maybeFind<AdminSocketService>()) {
        _connected = socket->isSocketConnected();
        // addNotifier does not run the callback for the present value, hence the direct read
        // before it. The subscription ends when _connectionNotifier is destroyed, so it must stay
        // a member.
        _connectionNotifier = socket->bindableIsSocketConnected().addNotifier([this, socket] {
            _connected = socket->isSocketConnected();
            update();
        });
    }
    setMenuBuilder([this](QMenu *menu) { fill(menu); });
}

void AppBarProfileIcon::fill(QMenu *menu)
{
    const auto add = [&](AppIcon icon, const QString &label, MenuValue value, bool destructive) {
        const QColor colour = destructive ? AppTheme::errorRed : AppTheme::black;
        QAction *action = menu->addAction(AppIcons::icon(icon, colour), label);
        action->setObjectName(QStringLiteral("accountMenu_%1").arg(int(value)));
        action->setData(int(value));
        // value is captured by copy because the action fires long after this lambda's arguments
        // are gone.
        connect(action, &QAction::triggered, this, [this, value] { select(value); });
    };
    add(AppIcon::person, trKey(QStringLiteral("profile")), profile, false);
    add(AppIcon::support, trKey(QStringLiteral("contactSupport")), contactSupport, false);
    add(AppIcon::logout, trKey(QStringLiteral("logoutAction")), logout, true);
}

void AppBarProfileIcon::select(MenuValue value)
{
    switch (value) {
    case profile:
        Navigator::instance().to(PageRoutes::adminInfo);
        break;
    case contactSupport:
        Navigator::instance().to(PageRoutes::adminSupport);
        break;
    case logout:
        LogoutConfirmation::ask();
        break;
    }
}

void AppBarProfileIcon::paintEvent(QPaintEvent *event)
{
    HeaderIconButton::paintEvent(event);
    // Forcing t to 0 while disconnected stops the pulse without stopping the animation: opacity
    // 1.0, size 8. At t = 1 a connected dot has opacity 0.3 and size 10.4.
    const qreal t = _connected ? _animationController->currentValue().toReal() : 0.0;
    const qreal opacity = 1.0 - 0.7 * t;
    const qreal size = 8.0 * (1.0 + 0.3 * t);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(AppTheme::white, 1.2));
    p.setBrush(AppTheme::withOpacity(_connected ? AppTheme::green : AppTheme::errorRed, opacity));
    const QPointF centre(width() - 10, 10);
    // drawEllipse takes radii, so size is halved.
    p.drawEllipse(centre, size / 2, size / 2);
}
