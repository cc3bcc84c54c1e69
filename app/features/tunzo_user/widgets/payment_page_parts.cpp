#include "features/tunzo_user/widgets/payment_page_parts.h"

#include "app_services/qr_code_image.h"
#include "core/utils/number_text.h"
#include "features/tunzo_user/controller/guest_payment.h"
#include "gui/kit/box_shadow_effect.h"
#include "gui/kit/circular_progress.h"
#include "gui/kit/remote_picture.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace PaymentPageParts
{

QLabel *text(const QString &content, QWidget *parent, int pointSize, QFont::Weight weight, Style::Role role)
{
    auto *label = new QLabel(content, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(AppTheme::font(pointSize, weight));
    StyleRole::set(label, role);
    return label;
}

QWidget *restaurantLogo(const GuestPayment &payment, QWidget *parent)
{
    RemotePicture::Look look;
    look.shape = RemotePicture::Shape::circle;
    look.fallbackIcon = AppIcon::restaurantMenu;
    look.fallbackColour = AppTheme::primary;
    look.fallbackSize = 40;
    look.ground = AppTheme::white;
    auto *logo = new RemotePicture(QSize(80, 80), look, parent);
    logo->setObjectName(QStringLiteral("paymentRestaurantLogo"));
    const auto show = [logo, &payment] { logo->setAddress(payment.restaurantLogoUrl()); };
    show();
    // A new logo replaces the old one once it has arrived.
    QObject::connect(&payment, &GuestPayment::sourcesChanged, logo, show);
    return logo;
}

QLabel *restaurantName(const GuestPayment &payment, QWidget *parent)
{
    QLabel *label = text(QString(), parent, AppTheme::textTitle, QFont::Bold, Style::Role::title);
    label->setObjectName(QStringLiteral("paymentRestaurantName"));
    const auto show = [label, &payment] {
        const QString name = payment.restaurantName();
        label->setText(name.isEmpty() ? trKey(QStringLiteral("defaultRestaurantName")) : name);
    };
    show();
    QObject::connect(&payment, &GuestPayment::sourcesChanged, label, show);
    return label;
}

QWidget *instructions(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::s1);
    column->addWidget(text(trKey(QStringLiteral("scanQrToPay")), box, AppTheme::textTitle));
    column->addWidget(text(trKey(QStringLiteral("useAnyUpiApp")), box, AppTheme::textBody, QFont::Normal,
                           Style::Role::hint));
    return box;
}

QLabel *poweredBy(QWidget *parent)
{
    return text(QStringLiteral("Powered By Tunzo"), parent, AppTheme::textSmall, QFont::Normal,
                Style::Role::hint);
}

QWidget *counterMessage(GuestPayment &payment, QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QStringLiteral("paymentCounterMessage"));
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(Spacing::s5, Spacing::s5, Spacing::s5, Spacing::s8);
    column->setSpacing(Spacing::s4);
    column->addWidget(restaurantLogo(payment, page), 0, Qt::AlignHCenter);
    column->addWidget(restaurantName(payment, page));
    column->addWidget(new PaymentTotalAmount(payment, page), 0, Qt::AlignHCenter);
    auto *box = new QFrame(page);
    box->setObjectName(QStringLiteral("payAtCounterBox"));
    StyleRole::set(box, Style::Role::tint);
    StyleRole::setTone(box, Style::Tone::money);
    auto *inside = new QVBoxLayout(box);
    inside->setContentsMargins(Spacing::s5, Spacing::s5, Spacing::s5, Spacing::s5);
    inside->setSpacing(Spacing::s2);
    auto *icon = new QLabel(box);
    icon->setPixmap(AppIcons::pixmap(AppIcon::pointOfSale, AppTheme::green, 48, box->devicePixelRatioF()));
    icon->setAlignment(Qt::AlignCenter);
    inside->addWidget(icon);
    inside->addWidget(
        text(trKey(QStringLiteral("payAtCounterHindi")), box, AppTheme::textTitle, QFont::Bold));
    inside->addWidget(text(trKey(QStringLiteral("payAtCounter")), box, AppTheme::textSmall, QFont::Normal,
                           Style::Role::hint));
    box->setMaximumWidth(380);
    column->addWidget(box, 0, Qt::AlignHCenter);
    column->addWidget(poweredBy(page));
    column->addStretch(1);
    return page;
}

QLabel *upiQrCode(const QString &link, int side, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("upiQrCode"));
    label->setAccessibleName(QStringLiteral("UPI QR code"));
    label->setFixedSize(side, side);
    const QImage image = QrCodeImage::render(link, side, 10, QrCodeImage::Correction::low, AppTheme::slate900,
                                             Qt::transparent);
    label->setPixmap(QPixmap::fromImage(image));
    return label;
}

QWidget *paymentAtCounter(QWidget *parent)
{
    auto *block = new QWidget(parent);
    block->setObjectName(QStringLiteral("paymentAtCounter"));
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, Spacing::s2, 0, Spacing::s2);
    column->setSpacing(Spacing::s2);
    auto *icon = new QLabel(block);
    icon->setPixmap(
        AppIcons::pixmap(AppIcon::restaurantMenu, AppTheme::primary, 48, block->devicePixelRatioF()));
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    column->addWidget(text(QStringLiteral("Payment at Counter"), block, AppTheme::textTitle, QFont::Bold,
                           Style::Role::title));
    column->addWidget(
        text(QStringLiteral("Online UPI is not currently configured for this restaurant. Please "
                            "pay your bill directly at the restaurant counter."),
             block, AppTheme::textBody, QFont::Normal, Style::Role::hint));
    return block;
}

} // namespace PaymentPageParts

PaymentTotalAmount::PaymentTotalAmount(GuestPayment &payment, QWidget *parent)
    : QFrame(parent), _text(new QLabel(this))
{
    setObjectName(QStringLiteral("paymentTotalAmount"));
    StyleRole::set(this, Style::Role::card);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(Spacing::s4, Spacing::s2, Spacing::s4, Spacing::s2);
    row->setSpacing(Spacing::s2);
    auto *icon = new QLabel(this);
    icon->setPixmap(AppIcons::pixmap(AppIcon::receipt, AppTheme::primary, 22, devicePixelRatioF()));
    row->addWidget(icon);
    _text->setTextFormat(Qt::PlainText);
    _text->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    row->addWidget(_text);
    const auto show = [this, &payment] {
        _text->setText(trKey(QStringLiteral("totalAmount")) + QStringLiteral(": ₹") +
                       NumberText::money(payment.totalAmount.value()));
        _text->setAccessibleName(_text->text());
    };
    show();
    _watch = payment.totalAmount.addNotifier(show);
}

PaymentShareButton::PaymentShareButton(GuestPayment &payment, std::function<void()> share, QWidget *parent)
    : QWidget(parent), _button(new QPushButton(this)),
      _ring(new CircularProgress(AppTheme::primary, 24, 2.5, this))
{
    setObjectName(QStringLiteral("paymentShareButton"));
    setFixedSize(side, side);
    setGraphicsEffect(new BoxShadowEffect({side / 2.0, AppTheme::shadow(40), 8, 2}, this));
    _button->setObjectName(QStringLiteral("sharePaymentQr"));
    _button->setAccessibleName(QStringLiteral("Share payment QR"));
    _button->setToolTip(_button->accessibleName());
    _button->setIcon(AppIcons::icon(AppIcon::share, AppTheme::primary));
    _button->setIconSize(QSize(22, 22));
    _button->setFixedSize(side, side);
    _button->setCursor(Qt::PointingHandCursor);
    StyleRole::set(_button, Style::Role::floating);
    _ring->move((side - 24) / 2, (side - 24) / 2);
    _ring->resize(24, 24);
    QObject::connect(_button, &QPushButton::clicked, this, std::move(share));
    const auto follow = [this, &payment] {
        const bool sharing = payment.isSharing.value();
        _button->setVisible(!sharing);
        _ring->setVisible(sharing);
    };
    follow();
    _watch = payment.isSharing.addNotifier(follow);
}

void PaymentShareButton::paintEvent(QPaintEvent *)
{
    // The white circle stays under the progress ring while the button is hidden.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(AppTheme::white);
    painter.drawEllipse(QRectF(rect()));
}
