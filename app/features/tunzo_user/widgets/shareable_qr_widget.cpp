#include "features/tunzo_user/widgets/shareable_qr_widget.h"

#include "core/utils/number_text.h"
#include "features/tunzo_user/controller/guest_payment.h"
#include "features/tunzo_user/controller/guest_visit.h"
#include "features/tunzo_user/widgets/payment_page_parts.h"
#include "gui/kit/circular_progress.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/remote_picture.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace
{

constexpr int kSharedQrSide = 280;
constexpr int kTotalIconSide = 22;
constexpr int kUpiIconSide = 18;
// A pill's round ends need twice the sheet's corner radius of height.
constexpr int kPillHeight = 44;

QLabel *onGradient(const QString &text, QWidget *parent, int size, QFont::Weight weight)
{
    QLabel *label = PaymentPageParts::text(text, parent, size, weight, Style::Role::onPrimary);
    return label;
}

// `label` after a white icon, the two side by side in one frame that takes the label's place.
QFrame *afterIcon(AppIcon icon, int iconSide, QLabel *label, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Spacing::s2);
    row->addWidget(new IconView(icon, AppTheme::white, iconSide, frame));
    label->setParent(frame);
    row->addWidget(label);
    return frame;
}

// A round badge filled with a UPI app's brand tone.
QLabel *appBadge(const QString &letter, Style::Tone tone, QWidget *parent)
{
    auto *badge = new QLabel(letter, parent);
    badge->setObjectName(QStringLiteral("shareAppBadge"));
    badge->setFixedSize(36, 36);
    badge->setAlignment(Qt::AlignCenter);
    badge->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    StyleRole::set(badge, Style::Role::disc);
    StyleRole::setTone(badge, tone);
    return badge;
}

QWidget *storedQr(const GuestPayment &payment, QWidget *parent)
{
    auto *card = new QFrame(parent);
    card->setObjectName(QStringLiteral("sharedQrCard"));
    StyleRole::set(card, Style::Role::modal);
    auto *inside = new QVBoxLayout(card);
    inside->setContentsMargins(Spacing::s4, Spacing::s4, Spacing::s4, Spacing::s4);
    const QString address = payment.storedQrImageUrl();
    if (address.isEmpty()) {
        auto *area = new QWidget(card);
        area->setFixedSize(kSharedQrSide, kSharedQrSide);
        auto *ring = new CircularProgress(AppTheme::primary, 36, 3, area);
        ring->setObjectName(QStringLiteral("sharedQrWaiting"));
        ring->setGeometry((kSharedQrSide - 36) / 2, (kSharedQrSide - 36) / 2, 36, 36);
        inside->addWidget(area);
        return card;
    }
    RemotePicture::Look look;
    look.shape = RemotePicture::Shape::cover;
    look.fallbackIcon = AppIcon::receipt;
    auto *picture = new RemotePicture(QSize(kSharedQrSide, kSharedQrSide), look, card);
    picture->setObjectName(QStringLiteral("sharedStoredQr"));
    picture->setAddress(address);
    inside->addWidget(picture);
    return card;
}

} // namespace

ShareableQrWidget::ShareableQrWidget(GuestPayment &payment, QWidget *parent)
    : QWidget(parent), _total(nullptr)
{
    setObjectName(QStringLiteral("shareableQrWidget"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedWidth(cardWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(30, 40, 30, 40);
    column->setSpacing(Spacing::s3);

    RemotePicture::Look logoLook;
    logoLook.shape = RemotePicture::Shape::circle;
    logoLook.fallbackColour = AppTheme::orange;
    logoLook.ground = AppTheme::white;
    auto *logo = new RemotePicture(QSize(90, 90), logoLook, this);
    logo->setAddress(payment.restaurantLogoUrl());
    column->addWidget(logo, 0, Qt::AlignHCenter);

    const QString name = payment.restaurantName();
    QLabel *nameLabel = onGradient(name.isEmpty() ? trKey(QStringLiteral("defaultRestaurantName")) : name,
                                   this, 26, QFont::Normal);
    nameLabel->setObjectName(QStringLiteral("sharedRestaurantName"));
    column->addWidget(nameLabel);

    _total = onGradient(QString(), this, AppTheme::textDisplay, QFont::Bold);
    _total->setObjectName(QStringLiteral("sharedTotal"));
    _total->setWordWrap(false);
    const auto showTotal = [this, &payment] {
        _total->setText(trKey(QStringLiteral("total")) + QStringLiteral(": ₹") +
                        NumberText::money(payment.totalAmount.value()));
    };
    showTotal();
    _watch = payment.totalAmount.addNotifier(showTotal);
    QWidget *totalPill = afterIcon(AppIcon::receipt, kTotalIconSide, _total, this);
    totalPill->setObjectName(QStringLiteral("sharedTotalPill"));
    StyleRole::set(totalPill, Style::Role::totalPill);
    column->addWidget(totalPill, 0, Qt::AlignHCenter);
    // A total that may be short says so on the picture too: whoever receives it is not asked for part of
    // the bill as if it were all.
    QLabel *caveat = onGradient(QString(), this, AppTheme::textBody, QFont::Normal);
    caveat->setObjectName(QStringLiteral("sharedAmountCaveat"));
    const auto showCaveat = [this, caveat, &payment] {
        caveat->setText(payment.amountCaveat());
        caveat->setVisible(!caveat->text().isEmpty());
        adjustSize();
    };
    showCaveat();
    connect(&payment, &GuestPayment::sourcesChanged, caveat, showCaveat);
    column->addWidget(caveat);

    column->addWidget(storedQr(payment, this), 0, Qt::AlignHCenter);

    auto *apps = new QFrame(this);
    apps->setObjectName(QStringLiteral("sharedAppBand"));
    StyleRole::set(apps, Style::Role::glass);
    auto *appRow = new QHBoxLayout(apps);
    appRow->setContentsMargins(0, 0, 0, 0);
    appRow->setSpacing(Spacing::s3);
    appRow->addStretch(1);
    appRow->addWidget(appBadge(QStringLiteral("G"), Style::Tone::googlePay, apps));
    appRow->addWidget(appBadge(QStringLiteral("₱"), Style::Tone::phonePe, apps));
    appRow->addWidget(appBadge(QStringLiteral("P"), Style::Tone::paytm, apps));
    appRow->addWidget(appBadge(QStringLiteral("B"), Style::Tone::bhim, apps));
    appRow->addStretch(1);
    column->addWidget(apps);

    const GuestVisit *visit = payment.visit();
    const QString upiId = visit && visit->paymentSettings.value()
                              ? visit->paymentSettings.value()->upiId.value_or(QString())
                              : QString();
    if (!upiId.isEmpty()) {
        QLabel *upiLabel = onGradient(upiId, this, AppTheme::textBody, QFont::DemiBold);
        upiLabel->setObjectName(QStringLiteral("sharedUpiId"));
        QWidget *upiLine = afterIcon(AppIcon::wallet, kUpiIconSide, upiLabel, this);
        upiLine->setObjectName(QStringLiteral("sharedUpiLine"));
        StyleRole::set(upiLine, Style::Role::glass);
        upiLine->setMinimumHeight(kPillHeight);
        column->addWidget(upiLine, 0, Qt::AlignHCenter);
    }
    column->addWidget(
        onGradient(trKey(QStringLiteral("scanAndPaySecurely")), this, AppTheme::textLarge, QFont::Bold));
    column->addWidget(onGradient(trKey(QStringLiteral("scanQrToPay")) + QStringLiteral("\n") +
                                     trKey(QStringLiteral("useAnyUpiApp")),
                                 this, AppTheme::textTitle, QFont::Normal));
    column->addWidget(
        onGradient(trKey(QStringLiteral("tunzoMessage")), this, AppTheme::textTitle, QFont::Bold));
    adjustSize();
}

void ShareableQrWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, height());
    ground.setColorAt(0.0, AppTheme::sharePictureTop);
    ground.setColorAt(0.5, AppTheme::sharePictureMiddle);
    ground.setColorAt(1.0, AppTheme::sharePictureBottom);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), 24, 24);
    painter.fillPath(card, ground);
}
