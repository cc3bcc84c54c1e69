#include "features/tunzo_user/widgets/cart_bottom_button.h"

#include "features/tunzo_user/controller/guest_cart.h"
#include "features/tunzo_user/controller/guest_orders.h"
#include "features/tunzo_user/view/order_status_dialogs.h"
#include "gui/kit/soft_shadow.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme_accents.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace
{

constexpr int faceHeight = 48;
constexpr int faceShadow = 6;
constexpr int barBottomGap = 10;

// The face of the bar's button: a fully rounded box in its colour (or the assistance gradient), the title
// with a white arrow circle, and under it the one-line message.
class BarFace : public QAbstractButton
{
public:
    BarFace(const QString &title, const QString &message, QColor colour, QWidget *parent)
        : QAbstractButton(parent), _message(message), _colour(colour)
    {
        setText(title);
        setAccessibleName(title);
        setAccessibleDescription(message);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    QSize sizeHint() const override { return {240, faceHeight + 2 * faceShadow}; }
    bool gradient = false; // the assistance button's blue gradient
    bool bell = false;     // a bell before the title

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(faceShadow, faceShadow - 2, -faceShadow, -faceShadow - 2);
        SoftShadow::paint(p, box, 28, AppTheme::withOpacity(AppTheme::black, 0.12), faceShadow, 2);
        p.setPen(Qt::NoPen);
        if (gradient) {
            QLinearGradient fill(box.topLeft(), box.bottomRight());
            fill.setColorAt(0, AppTheme::blue600);
            fill.setColorAt(1, AppTheme::blue800);
            p.setBrush(fill);
        } else {
            p.setBrush(isDown() ? _colour.darker(110) : _colour);
        }
        p.drawRoundedRect(box, std::min(28.0, box.height() / 2), std::min(28.0, box.height() / 2));

        const QFont titleFont = AppTheme::font(AppTheme::textBody, QFont::Bold);
        const QFontMetrics titleMetrics(titleFont);
        const int arrow = bell ? 0 : 20;
        const int icon = bell ? 22 : 0;
        const bool twoLines = !_message.isEmpty();
        // A little room beyond the measured width: an emoji drawn from a fallback font can come out wider.
        const int titleWidth = std::min(titleMetrics.horizontalAdvance(text()) + 8, int(box.width()) - 60);
        const qreal lineTop = twoLines ? box.top() + 5 : box.center().y() - titleMetrics.height() / 2.0;
        qreal x = box.center().x() - (titleWidth + arrow + icon + (arrow || icon ? 8 : 0)) / 2.0;
        if (icon) {
            AppIcons::paint(p, AppIcon::bell,
                            QRectF(x, lineTop + (titleMetrics.height() - icon) / 2.0, icon, icon),
                            AppTheme::white);
            x += icon + 8;
        }
        p.setPen(AppTheme::white);
        p.setFont(titleFont);
        p.drawText(QRectF(x, lineTop, titleWidth, titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   titleMetrics.elidedText(text(), Qt::ElideRight, titleWidth));
        if (arrow) {
            const QRectF circle(x + titleWidth + 8, lineTop + (titleMetrics.height() - arrow) / 2.0, arrow,
                                arrow);
            p.setPen(Qt::NoPen);
            p.setBrush(AppTheme::white);
            p.drawEllipse(circle);
            AppIcons::paint(p, AppIcon::chevronRight, circle.adjusted(3, 3, -3, -3),
                            gradient ? AppTheme::blue800 : _colour);
        }
        if (!twoLines)
            return;
        // One line that shrinks from 11 to 8 pixels to fit, then is cut.
        const int room = int(box.width()) - 32;
        QFont messageFont = AppTheme::font(AppTheme::textCaption);
        for (int size = 11; size >= 8; --size) {
            messageFont.setPixelSize(size);
            if (QFontMetrics(messageFont).horizontalAdvance(_message) <= room)
                break;
        }
        const QFontMetrics messageMetrics(messageFont);
        p.setPen(AppTheme::withOpacity(AppTheme::white, 0.9));
        p.setFont(messageFont);
        p.drawText(
            QRectF(box.left() + 16, lineTop + titleMetrics.height() + 1, room, messageMetrics.height()),
            Qt::AlignCenter, messageMetrics.elidedText(_message, Qt::ElideRight, room));
    }

private:
    QString _message;
    QColor _colour;
};

int barCartQuantity(const GuestCart &cart)
{
    int sum = 0;
    for (const CartMenuItem &line : cart.cartItems())
        sum += line.quantity;
    return sum;
}

int deliveredCount(const GuestOrders &orders)
{
    const QList<OrderHistory> list = orders.orders.value();
    return int(std::count_if(list.begin(), list.end(), [](const OrderHistory &order) {
        return order.status == OrderStatus::delivered;
    }));
}

} // namespace

CartBottomButton::CartBottomButton(Links links, QWidget *parent)
    : QWidget(parent), _cart(links.cart), _orders(links.orders),
      _askForAssistance(std::move(links.askForAssistance))
{
    setObjectName(QStringLiteral("cartBottomButton"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    if (_cart)
        connect(_cart, &GuestCart::cartItemsChanged, this, &CartBottomButton::rebuild);
    if (_orders) {
        _ordersNotifier = _orders->firstActiveStatus.addNotifier([this] { rebuild(); });
        _deliveredOrders.setBinding([orders = _orders] { return orders ? deliveredCount(*orders) : 0; });
        _deliveredNotifier = _deliveredOrders.addNotifier([this] {
            if (_shown == Shown::orderStatus && _orders->firstActiveStatus.value() == OrderStatus::delivered)
                rebuild();
        });
    }
    parent->installEventFilter(this);
    rebuild();
    place();
}

QString CartBottomButton::itemsAddedText(int count)
{
    // The count is not made singular: one item reads "1 Items Added".
    return QString::number(count) + QLatin1Char(' ') + trKey(QStringLiteral("itemsAdded"));
}

QString CartBottomButton::statusTitle(OrderStatus status, int deliveredOrders)
{
    switch (status) {
    case OrderStatus::pending:
        return trKey(QStringLiteral("orderPending"));
    case OrderStatus::preparing:
        return trKey(QStringLiteral("orderPreparing"));
    case OrderStatus::ready:
        return trKey(QStringLiteral("orderReady"));
    case OrderStatus::delivered:
        return deliveredOrders == 1 ? trKey(QStringLiteral("orderDeliveredSingular"))
                                    : QString::number(deliveredOrders) + QLatin1Char(' ') +
                                          trKey(QStringLiteral("orderDeliveredPlural"));
    default:
        return {};
    }
}

QString CartBottomButton::statusMessage(OrderStatus status)
{
    switch (status) {
    case OrderStatus::pending:
        return trKey(QStringLiteral("hangTightMessage"));
    case OrderStatus::preparing:
        return trKey(QStringLiteral("cookingProgressMessage"));
    case OrderStatus::ready:
        return trKey(QStringLiteral("allSetMessage"));
    case OrderStatus::delivered:
        return trKey(QStringLiteral("Tap to view bill or order details ➔"));
    default:
        return {};
    }
}

QString CartBottomButton::title() const
{
    const auto *face = qobject_cast<const QAbstractButton *>(_face);
    return face ? face->text() : QString();
}

void CartBottomButton::rebuild()
{
    QWidget *next = nullptr;
    const int count = _cart ? barCartQuantity(*_cart) : 0;
    const std::optional<OrderStatus> status =
        _orders ? _orders->firstActiveStatus.value() : std::optional<OrderStatus>();
    if (_cart && !_cart->cartItems().isEmpty()) {
        _shown = Shown::cart;
        next = cartButton(count);
    } else if (status) {
        _shown = Shown::orderStatus;
        next = orderStatusButton(*status);
    } else {
        _shown = Shown::assistance;
        next = assistButton();
    }
    // The face may be the sender of the click that changed the cart: the old one goes after it returns.
    replaceWidgetLater(static_cast<QHBoxLayout *>(layout()), _face, next);
}

QWidget *CartBottomButton::cartButton(int count)
{
    auto *face =
        new BarFace(itemsAddedText(count), trKey(QStringLiteral("woohooItemAdded")), AppTheme::primary, this);
    face->setObjectName(QStringLiteral("bottomCartButton"));
    connect(face, &QAbstractButton::clicked, this, [] { Navigator::instance().to(PageRoutes::myCart); });
    return face;
}

QWidget *CartBottomButton::orderStatusButton(OrderStatus status)
{
    auto *face = new BarFace(statusTitle(status, _deliveredOrders.value()), statusMessage(status),
                             GuestOrders::statusColour(status), this);
    face->setObjectName(QStringLiteral("bottomOrderStatusButton"));
    connect(face, &QAbstractButton::clicked, this, [status] {
        if (status == OrderStatus::delivered)
            GuardedZone::spawn(OrderStatusDialogs::showDelivered());
        else
            Navigator::instance().to(PageRoutes::orderProgress);
    });
    return face;
}

QWidget *CartBottomButton::assistButton()
{
    auto *face = new BarFace(trKey(QStringLiteral("Need Assistance? 🔔")), QString(), AppTheme::blue, this);
    face->setObjectName(QStringLiteral("bottomAssistButton"));
    face->gradient = true;
    face->bell = true;
    connect(face, &QAbstractButton::clicked, this, [this] {
        if (_askForAssistance)
            _askForAssistance();
    });
    return face;
}

void CartBottomButton::place()
{
    const QWidget *screen = parentWidget();
    const int width = screen->width() * 8 / 10 + 2 * faceShadow;
    const int height = faceHeight + 2 * faceShadow;
    setGeometry((screen->width() - width) / 2, screen->height() - barBottomGap - height + faceShadow, width,
                height);
    raise();
}

bool CartBottomButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        place();
    return QWidget::eventFilter(watched, event);
}
