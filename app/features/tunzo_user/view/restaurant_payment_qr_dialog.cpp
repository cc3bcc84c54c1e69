#include "features/tunzo_user/view/restaurant_payment_qr_dialog.h"

#include "features/tunzo_user/controller/guest_visit.h"
#include "features/tunzo_user/widgets/payment_page_parts.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/circular_progress.h"
#include "gui/kit/dialog_parts.h"
#include "gui/kit/remote_picture.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace
{

constexpr int kDialogQrSide = 190;
constexpr int kDialogImageSide = 194;
constexpr int kDialogFrameSide = 210;
constexpr int kCloseIconSide = 20;

QLabel *plain(const QString &text, QWidget *parent, int size, QFont::Weight weight, Style::Role role)
{
    QLabel *label = PaymentPageParts::text(text, parent, size, weight, role);
    return label;
}

// A UPI app's name tinted in its brand's tone.
QLabel *appChip(const QString &name, Style::Tone tone, QWidget *parent)
{
    auto *chip = new QLabel(name, parent);
    chip->setObjectName(QStringLiteral("upiAppChip"));
    chip->setFont(AppTheme::font(AppTheme::textSmall, QFont::Bold));
    StyleRole::set(chip, Style::Role::tint);
    StyleRole::setTone(chip, tone);
    return chip;
}

} // namespace

RestaurantPaymentQrDialog::RestaurantPaymentQrDialog(GuestVisit *visit, std::function<void()> refresh,
                                                     QWidget *parent)
    : QWidget(parent), _visit(visit), _refresh(std::move(refresh)), _column(new QVBoxLayout)
{
    setObjectName(QStringLiteral("restaurantPaymentQrDialog"));
    setAccessibleName(trKey(QStringLiteral("Restaurant Payment QR")));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(Spacing::s5, Spacing::s6, Spacing::s5, Spacing::s6);
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("restaurantPaymentQrCard"));
    card->setMaximumWidth(380);
    card->setMinimumWidth(300);
    StyleRole::set(card, Style::Role::dialog);
    Navigator::markSurface(card);
    card->setLayout(_column);
    _column->setContentsMargins(0, 0, 0, Spacing::s4);
    _column->setSpacing(Spacing::s3);
    outer->addWidget(card, 0, Qt::AlignCenter);
    rebuild();
    if (_visit) {
        connect(_visit, &GuestVisit::qrResponseApplied, this, &RestaurantPaymentQrDialog::rebuild);
        _refreshWatch = _visit->isRefreshingQrInfo.addNotifier([this] { rebuild(); });
        _settingsWatch = _visit->paymentSettings.addNotifier([this] { rebuild(); });
    }
}

void RestaurantPaymentQrDialog::rebuild()
{
    clearLayoutLater(_column);
    _shown = RestaurantPaymentQr::read(_visit);
    _column->addWidget(header());
    auto *body = new QWidget;
    auto *inner = new QVBoxLayout(body);
    inner->setContentsMargins(Spacing::s4, 0, Spacing::s4, 0);
    inner->setSpacing(Spacing::s3);
    if (_shown.hasImage() || _shown.hasUpiId()) {
        inner->addWidget(qrCard());
        if (_shown.hasUpiId())
            inner->addWidget(upiBox());
        inner->addWidget(appsBand());
    } else {
        inner->addWidget(emptyBlock());
    }
    inner->addWidget(buttons());
    _column->addWidget(body);
}

QWidget *RestaurantPaymentQrDialog::header()
{
    auto *bar = new QFrame;
    bar->setObjectName(QStringLiteral("qrDialogHeader"));
    StyleRole::set(bar, Style::Role::banner);
    StyleRole::setState(bar, Style::State::deep);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(Spacing::s4, Spacing::s3, Spacing::s3, Spacing::s3);
    row->setSpacing(Spacing::s2);
    RemotePicture::Look look;
    look.shape = RemotePicture::Shape::circle;
    look.fallbackSize = 24;
    look.ground = AppTheme::white;
    auto *logo = new RemotePicture(QSize(44, 44), look, bar);
    logo->setAddress(_shown.logoUrl);
    row->addWidget(logo);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(Spacing::hair);
    QLabel *name =
        plain(_shown.restaurantName, bar, AppTheme::textTitle, QFont::Bold, Style::Role::onPrimary);
    name->setObjectName(QStringLiteral("qrDialogRestaurant"));
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    name->setWordWrap(false);
    titles->addWidget(name);
    if (!_shown.tableNumber.isEmpty()) {
        QLabel *table =
            plain(_shown.tableNumber, bar, AppTheme::textSmall, QFont::DemiBold, Style::Role::onPrimary);
        table->setObjectName(QStringLiteral("qrDialogTable"));
        table->setAlignment(Qt::AlignLeft);
        titles->addWidget(table);
    }
    QLabel *subtitle = plain(trKey(QStringLiteral("Restaurant Payment QR")), bar, AppTheme::textSmall,
                             QFont::Normal, Style::Role::onDrawerMuted);
    subtitle->setAlignment(Qt::AlignLeft);
    titles->addWidget(subtitle);
    row->addLayout(titles, 1);
    auto *close = new QPushButton(bar);
    close->setObjectName(QStringLiteral("qrDialogCloseCross"));
    close->setAccessibleName(trKey(QStringLiteral("close")));
    close->setIcon(AppIcons::icon(AppIcon::close, AppTheme::white));
    close->setIconSize(QSize(kCloseIconSide, kCloseIconSide));
    close->setCursor(Qt::PointingHandCursor);
    StyleRole::set(close, Style::Role::icon);
    connect(close, &QPushButton::clicked, this,
            [this] { Navigator::instance().closeDialog(QVariant(), this); });
    row->addWidget(close, 0, Qt::AlignTop);
    return bar;
}

QWidget *RestaurantPaymentQrDialog::qrArea()
{
    auto *area = new QWidget;
    area->setObjectName(QStringLiteral("qrDialogArea"));
    auto *stack = new QStackedLayout(area);
    const QString link = _shown.upiLink();
    QWidget *generated = nullptr;
    if (_shown.hasUpiId())
        generated = PaymentPageParts::upiQrCode(link, kDialogQrSide, area);
    if (!_shown.hasImage()) {
        stack->addWidget(generated);
        return area;
    }
    // The stored picture outlives the rebuilds: moved into the new area, it keeps showing while a new
    // address loads (a refresh does not blank it).
    RemotePicture *picture = _storedPicture;
    if (picture) {
        picture->setParent(area);
    } else {
        RemotePicture::Look look;
        look.cornerRadius = 10;
        look.fallbackIcon = AppIcon::restaurantMenu;
        picture = new RemotePicture(QSize(kDialogImageSide, kDialogImageSide), look, area);
        picture->setObjectName(QStringLiteral("qrDialogStoredImage"));
        picture->setAccessibleName(QStringLiteral("Restaurant payment QR"));
        _storedPicture = picture;
    }
    stack->addWidget(picture);
    stack->setCurrentWidget(picture);
    if (generated) {
        stack->addWidget(generated);
        // A stored image that cannot load gives way to the generated QR.
        connect(picture, &RemotePicture::stateChanged, area, [stack, generated](RemotePicture::State state) {
            if (state == RemotePicture::State::failed)
                stack->setCurrentWidget(generated);
        });
    }
    picture->setAddress(_shown.qrImageUrl);
    if (generated && picture->state() == RemotePicture::State::failed)
        stack->setCurrentWidget(generated);
    return area;
}

QWidget *RestaurantPaymentQrDialog::qrCard()
{
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("qrDialogCard"));
    StyleRole::set(card, Style::Role::panel);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(Spacing::s3, Spacing::s3, Spacing::s3, Spacing::s3);
    column->setSpacing(Spacing::s2);
    auto *frame = new QFrame(card);
    frame->setObjectName(QStringLiteral("qrDialogFrame"));
    frame->setFixedSize(kDialogFrameSide, kDialogFrameSide);
    StyleRole::set(frame, Style::Role::codeFrame);
    auto *inside = new QVBoxLayout(frame);
    inside->setContentsMargins(Spacing::s1, Spacing::s1, Spacing::s1, Spacing::s1);
    inside->addWidget(qrArea(), 0, Qt::AlignCenter);
    column->addWidget(frame, 0, Qt::AlignHCenter);
    column->addWidget(plain(trKey(QStringLiteral("Scan & Pay with any UPI app")), card, AppTheme::textSmall,
                            QFont::Normal, Style::Role::hint));
    return card;
}

QWidget *RestaurantPaymentQrDialog::upiBox()
{
    auto *box = new QFrame;
    box->setObjectName(QStringLiteral("qrDialogUpiBox"));
    StyleRole::set(box, Style::Role::panel);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s2, Spacing::s2);
    auto *wallet = new QLabel(box);
    wallet->setPixmap(
        AppIcons::pixmap(AppIcon::pointOfSale, AppTheme::royalBlue, 20, box->devicePixelRatioF()));
    row->addWidget(wallet);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    QLabel *caption =
        plain(QStringLiteral("UPI ID"), box, AppTheme::textSmall, QFont::Normal, Style::Role::hint);
    caption->setAlignment(Qt::AlignLeft);
    texts->addWidget(caption);
    auto *id = new QLabel(box);
    id->setObjectName(QStringLiteral("qrDialogUpiId"));
    id->setTextFormat(Qt::PlainText);
    id->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
    id->setText(id->fontMetrics().elidedText(_shown.upiId, Qt::ElideRight, 200));
    id->setAccessibleName(_shown.upiId);
    texts->addWidget(id);
    row->addLayout(texts, 1);
    auto *copy = new QPushButton(trKey(QStringLiteral("Copy")), box);
    copy->setObjectName(QStringLiteral("qrDialogCopy"));
    copy->setAccessibleName(copy->text());
    copy->setCursor(Qt::PointingHandCursor);
    StyleRole::set(copy, Style::Role::primary);
    const QString upiId = _shown.upiId;
    connect(copy, &QPushButton::clicked, this, [upiId] {
        Helpers::copyToClipboard(upiId);
        Navigator::instance().showSnackbar(QStringLiteral("UPI ID: ") +
                                               trKey(QStringLiteral("UPI ID copied to clipboard!")),
                                           2, SnackPosition::Bottom);
    });
    row->addWidget(copy);
    return box;
}

QWidget *RestaurantPaymentQrDialog::appsBand()
{
    auto *band = new QWidget;
    auto *row = new QHBoxLayout(band);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Spacing::s1);
    row->addStretch(1);
    row->addWidget(appChip(QStringLiteral("GPay"), Style::Tone::googlePay, band));
    row->addWidget(appChip(QStringLiteral("PhonePe"), Style::Tone::phonePe, band));
    row->addWidget(appChip(QStringLiteral("Paytm"), Style::Tone::paytm, band));
    row->addWidget(appChip(QStringLiteral("BHIM"), Style::Tone::bhim, band));
    row->addWidget(appChip(QStringLiteral("UPI"), Style::Tone::upi, band));
    row->addStretch(1);
    return band;
}

QWidget *RestaurantPaymentQrDialog::emptyBlock()
{
    auto *block = new QWidget;
    block->setObjectName(QStringLiteral("qrDialogEmpty"));
    auto *column = new QVBoxLayout(block);
    column->setSpacing(Spacing::s2);
    auto *icon = new QLabel(block);
    icon->setPixmap(
        AppIcons::pixmap(AppIcon::restaurantMenu, AppTheme::primary, 40, block->devicePixelRatioF()));
    icon->setAlignment(Qt::AlignCenter);
    column->addWidget(icon);
    column->addWidget(plain(trKey(QStringLiteral("No payment QR configured by restaurant")), block,
                            AppTheme::textTitle, QFont::Bold, Style::Role::title));
    column->addWidget(
        plain(trKey(QStringLiteral("Please pay at the billing counter or ask the restaurant staff.")), block,
              AppTheme::textBody, QFont::Normal, Style::Role::hint));
    return block;
}

QWidget *RestaurantPaymentQrDialog::buttons()
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, Spacing::s1, 0, 0);
    line->setSpacing(Spacing::s2);
    const bool refreshing = _visit && _visit->isRefreshingQrInfo.value();
    QPushButton *refresh =
        DialogParts::outlinedButton(row, refreshing ? QString() : trKey(QStringLiteral("Refresh")),
                                    AppTheme::primary, AppTheme::primary, QStringLiteral("qrDialogRefresh"));
    refresh->setAccessibleName(trKey(QStringLiteral("Refresh")));
    if (refreshing) {
        auto *ring = new CircularProgress(AppTheme::primary, 18, 2, refresh);
        auto *inside = new QHBoxLayout(refresh);
        inside->addWidget(ring, 0, Qt::AlignCenter);
    } else {
        refresh->setIcon(AppIcons::icon(AppIcon::sync, AppTheme::primary));
    }
    connect(refresh, &QPushButton::clicked, this, [this] {
        if (_visit && !_visit->isRefreshingQrInfo.value() && _refresh)
            _refresh();
    });
    line->addWidget(refresh, 1);
    QPushButton *close = DialogParts::filledButton(row, trKey(QStringLiteral("close")), AppTheme::primary,
                                                   QStringLiteral("qrDialogClose"));
    close->setAccessibleName(close->text());
    connect(close, &QPushButton::clicked, this,
            [this] { Navigator::instance().closeDialog(QVariant(), this); });
    line->addWidget(close, 1);
    return row;
}

void showRestaurantPaymentQrDialog(GuestVisit *visit, std::function<void()> refresh)
{
    DialogOptions options;
    options.dismissible = true;
    options.name = RestaurantPaymentQrDialog::dialogName;
    Navigator::instance().openDialog([held = QPointer<GuestVisit>(visit),
                                      refresh] { return new RestaurantPaymentQrDialog(held, refresh); },
                                     options);
}
