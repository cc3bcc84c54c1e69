#include "features/tunzo_user/widgets/user_header_widget.h"

#include "features/tunzo_user/controller/guest_cart.h"
#include "features/tunzo_user/widgets/guest_links.h"
#include "features/tunzo_user/widgets/notification_icon_with_badge.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/pressable_accessible.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace
{

// The brand name in an orange gradient with a soft shadow.
class BrandName : public QWidget
{
public:
    explicit BrandName(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("brandName"));
        setFixedSize(110, 36);
        auto *shadow = new QGraphicsDropShadowEffect(this);
        shadow->setBlurRadius(6);
        shadow->setOffset(0, 1);
        shadow->setColor(AppTheme::withOpacity(AppTheme::black, 0.2));
        setGraphicsEffect(shadow);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QFont f = AppTheme::font(26, QFont::Black);
        QPainterPath path;
        path.addText(0, 28, f, QStringLiteral("TUNZo"));
        QLinearGradient g(0, 0, width(), 0);
        g.setColorAt(0, AppTheme::wordmarkOrange);
        g.setColorAt(1, AppTheme::wordmarkOrangeDeep);
        p.fillPath(path, g);
    }
};

} // namespace

UserHeaderWidget::UserHeaderWidget(GuestCart *cart, GuestReach reach, QWidget *parent)
    : QWidget(parent), _reach(std::move(reach))
{
    setObjectName(QStringLiteral("userHeader"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(Spacing::s2, 0, Spacing::s2, 0);
    row->addWidget(new BrandName(this));
    row->addStretch(1);
    row->addWidget(new NotificationIconWithBadge(
        _reach, [this] { onNotificationTap(); }, this));
    auto *bills = new QToolButton(this);
    bills->setObjectName(QStringLiteral("billsButton"));
    bills->setIcon(AppIcons::icon(AppIcon::receipt, AppTheme::primary));
    bills->setIconSize(QSize(24, 24));
    bills->setAutoRaise(true);
    bills->setToolTip(trKey(QStringLiteral("invoices")));
    connect(bills, &QToolButton::clicked, this, &UserHeaderWidget::openBills);
    row->addWidget(bills);
    row->addWidget(new CartIconWithBadge(cart, this));
}

void UserHeaderWidget::openBills()
{
    GuestLinks::openBills(_reach);
}

void UserHeaderWidget::onNotificationTap()
{
    GuestLinks::openNotifications(_reach);
}

CartIconWithBadge::CartIconWithBadge(GuestCart *cart, QWidget *parent) : QWidget(parent), _cart(cart)
{
    // A button to a screen reader, named with the count its badge shows.
    PressableAccessible::mark(this);
    setObjectName(QStringLiteral("cartButton"));
    setCursor(Qt::PointingHandCursor);
    const int side = Helpers::isDesktop() ? 44 : 38;
    setFixedSize(side, side);
    follow();
    if (_cart)
        connect(_cart, &GuestCart::cartItemsChanged, this, &CartIconWithBadge::follow);
}

void CartIconWithBadge::follow()
{
    const int count = itemCount();
    setAccessibleName(count > 0 ? trKey(QStringLiteral("myCart")) + QStringLiteral(" (") +
                                      QString::number(count) + QLatin1Char(')')
                                : trKey(QStringLiteral("myCart")));
    update();
}

int CartIconWithBadge::itemCount() const
{
    if (!_cart)
        return 0;
    int sum = 0;
    for (const CartMenuItem &line : _cart->cartItems())
        sum += line.quantity;
    return sum;
}

void CartIconWithBadge::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Navigator::instance().to(PageRoutes::myCart);
}

void CartIconWithBadge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal icon = width() * 0.6;
    AppIcons::paint(p, AppIcon::cart, QRectF((width() - icon) / 2, (height() - icon) / 2, icon, icon),
                    AppTheme::primary);
    const int count = itemCount();
    if (count <= 0)
        return;
    const QRectF badge(width() - 18, 0, 18, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(AppTheme::green);
    p.drawEllipse(badge);
    p.setPen(AppTheme::white);
    p.setFont(AppTheme::font(AppTheme::textMicro, QFont::Bold));
    p.drawText(badge, Qt::AlignCenter, QString::number(count));
}
