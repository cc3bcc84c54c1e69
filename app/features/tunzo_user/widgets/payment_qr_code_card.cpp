#include "features/tunzo_user/widgets/payment_qr_code_card.h"

#include "core/utils/number_text.h"
#include "features/tunzo_user/widgets/guest_labels.h"
#include "features/tunzo_user/widgets/payment_page_parts.h"
#include "gui/kit/dialog_parts.h"
#include "gui/kit/remote_picture.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
constexpr int kCardQrSide = 200;
constexpr int kCardFrameSide = 224; // the QR, its spacing of 10 and the border
} // namespace

PaymentQrCodeCard::PaymentQrCodeCard(GuestPayment &payment, GuestPaymentActions actions, QWidget *parent)
    : QFrame(parent), _payment(payment), _actions(std::move(actions)), _column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("paymentQrCodeCard"));
    StyleRole::set(this, Style::Role::card);
    _column->setContentsMargins(Spacing::s5, Spacing::s5, Spacing::s5, Spacing::s5);
    _column->setSpacing(Spacing::s3);
    rebuild();
    connect(&payment, &GuestPayment::sourcesChanged, this, &PaymentQrCodeCard::rebuild);
    _amountWatch = payment.totalAmount.addNotifier([this] { rebuild(); });
}

void PaymentQrCodeCard::rebuild()
{
    clearLayoutLater(_column);
    _shownLink.clear();
    const QString upiId = _payment.upiId();
    const QString image = _payment.qrImageUrl();
    if (upiId.isEmpty() && image.isEmpty()) {
        _column->addWidget(PaymentPageParts::paymentAtCounter(this));
        return;
    }
    // No QR and no link for an amount that cannot be paid (nothing to pay, negative, absurd): the card says
    // why instead.
    if (const QString why = _payment.amountProblem(); !why.isEmpty()) {
        QLabel *reason =
            PaymentPageParts::text(why, this, AppTheme::textBody, QFont::DemiBold, Style::Role::hint);
        reason->setObjectName(QStringLiteral("paymentAmountProblem"));
        reason->setAccessibleName(why);
        _column->addWidget(reason);
        return;
    }
    _column->addWidget(qrFrame(upiId, image), 0, Qt::AlignHCenter);

    auto *chip = new QLabel(QStringLiteral("Auto-fills ₹") + NumberText::money(_payment.totalAmount.value()) +
                                QStringLiteral(" in UPI App"),
                            this);
    chip->setObjectName(QStringLiteral("autoFillsChip"));
    chip->setTextFormat(Qt::PlainText);
    StyleRole::set(chip, Style::Role::tint);
    StyleRole::setTone(chip, Style::Tone::money);
    _column->addWidget(chip, 0, Qt::AlignHCenter);

    if (!upiId.isEmpty()) {
        _column->addWidget(upiRow(upiId));
        QPushButton *pay = DialogParts::filledButton(this, QStringLiteral("Pay via Installed UPI App"),
                                                     AppTheme::primary, QStringLiteral("payViaUpiApp"));
        pay->setAccessibleName(pay->text());
        connect(pay, &QPushButton::clicked, this, _actions.payWithUpiApp);
        _column->addWidget(pay);
    }
    _column->addWidget(PaymentPageParts::text(QStringLiteral("Scan with GPay • PhonePe • Paytm • BHIM"), this,
                                              AppTheme::textSmall, QFont::Normal, Style::Role::hint));
}

QWidget *PaymentQrCodeCard::qrFrame(const QString &upiId, const QString &image)
{
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("paymentQrFrame"));
    frame->setFixedSize(kCardFrameSide, kCardFrameSide);
    StyleRole::set(frame, Style::Role::codeFrame);
    auto *inside = new QVBoxLayout(frame);
    inside->setContentsMargins(10, 10, 10, 10);
    if (!upiId.isEmpty()) {
        _shownLink = _payment.upiLink();
        inside->addWidget(PaymentPageParts::upiQrCode(_shownLink, kCardQrSide, frame), 0, Qt::AlignCenter);
        return frame;
    }
    RemotePicture::Look look;
    look.fallbackIcon = AppIcon::receipt;
    look.fallbackSize = 50;
    auto *stored = new RemotePicture(QSize(kCardQrSide, kCardQrSide), look, frame);
    stored->setObjectName(QStringLiteral("storedPaymentQr"));
    stored->setAccessibleName(QStringLiteral("Restaurant payment QR"));
    stored->setAddress(image);
    inside->addWidget(stored, 0, Qt::AlignCenter);
    return frame;
}

QWidget *PaymentQrCodeCard::upiRow(const QString &upiId)
{
    auto *row = new QWidget(this);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(Spacing::s2);
    auto *wallet = new QLabel(row);
    wallet->setPixmap(AppIcons::pixmap(AppIcon::pointOfSale, AppTheme::primary, 20, devicePixelRatioF()));
    line->addWidget(wallet);
    auto *id = new QLabel(row);
    id->setObjectName(QStringLiteral("paymentUpiId"));
    id->setTextFormat(Qt::PlainText);
    id->setFont(AppTheme::font(AppTheme::textBody, QFont::DemiBold));
    id->setText(fontMetrics().elidedText(upiId, Qt::ElideRight, 220));
    id->setToolTip(plainToolTip(upiId));
    id->setAccessibleName(upiId);
    line->addWidget(id, 1);
    auto *copy = new QPushButton(trKey(QStringLiteral("Copy")), row);
    copy->setObjectName(QStringLiteral("copyUpiId"));
    copy->setAccessibleName(QStringLiteral("Copy UPI ID"));
    copy->setCursor(Qt::PointingHandCursor);
    StyleRole::set(copy, Style::Role::chip);
    connect(copy, &QPushButton::clicked, this, _actions.copyUpiId);
    line->addWidget(copy);
    return row;
}
