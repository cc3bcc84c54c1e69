/*
 * Forms a bar whose content is fixed at construction by the place it is shown in, and then follows
 * the bill. Two paths keep it current: amount changes go to followCart(), which sets visibility,
 * count and total, and mobile number changes go to followMobile(), which sets the look of one
 * button. Presses go out either as the cart screen signal or through the stored submit command.
 * The bill is held by a guarded pointer, tested before each later use.
 */
#include "features/admin/manual_bill/view/mobile/mobile_view_cart_bar.h"

#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/widgets/bill_summary_text.h"
#include "features/admin/manual_bill/widgets/cart_bar_action_button.h"
#include "features/admin/manual_bill/widgets/counter_bill_rebuild_support.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/compact_text_field.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// The button refuses focus so that a click on it leaves the keyboard in the mobile field it sits
// in. The message is shown from the click because the field has no room for it.
QToolButton *infoButton()
{
    auto *info = new QToolButton;
    info->setObjectName(QStringLiteral("mobileInfoButton"));
    info->setAccessibleName(QStringLiteral("Mobile number info"));
    info->setIcon(AppIcons::icon(AppIcon::errorCircle, AppTheme::grey));
    info->setAutoRaise(true);
    info->setCursor(Qt::PointingHandCursor);
    info->setFocusPolicy(Qt::NoFocus);
    QObject::connect(info, &QToolButton::clicked, info, [] {
        Helpers::showSnackBar(
            QStringLiteral("Enter 10-digit customer mobile number to activate the Bill & WA button."));
    });
    return info;
}

} // namespace

// `_commands` is kept as the bar's own copy because the button callbacks call it long after
// construction.
MobileViewCartBar::MobileViewCartBar(bool inCartScreen, CounterBill &bill, CounterBillCommands commands,
                                     QWidget *parent)
    : QWidget(parent), _bill(&bill), _commands(std::move(commands)), _inCartScreen(inCartScreen)
{
    setObjectName(QStringLiteral("mobileViewCartBar"));
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, Style::Role::footer);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(12);
    // The negative offset throws the shadow upwards, over the content above the bar, since the bar
    // sits at the bottom.
    shadow->setOffset(0, -2);
    shadow->setColor(AppTheme::shadow(30));
    setGraphicsEffect(shadow);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
    column->setSpacing(Spacing::s2);

    // `_count` and `_total` are created in this branch alone. In the cart screen they stay null,
    // which is why followCart() tests each of them.
    if (!inCartScreen) {
        auto *summary = new QHBoxLayout;
        auto *figures = new QVBoxLayout;
        figures->setSpacing(Spacing::hair);
        _count = new QLabel(this);
        _count->setObjectName(QStringLiteral("cartLineCount"));
        StyleRole::set(_count, Style::Role::accent);
        figures->addWidget(_count);
        _total = new QLabel(this);
        _total->setObjectName(QStringLiteral("billTotal"));
        _total->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
        figures->addWidget(_total);
        summary->addLayout(figures);
        summary->addStretch(1);
        auto *mobile = new CompactTextField({.hintText = QStringLiteral("Customer mobile"),
                                             .keyboardType = KeyboardType::phone,
                                             .maxLength = 10,
                                             .prefixIcon = new IconView(AppIcon::chat, AppTheme::grey, 16),
                                             .suffixIcon = infoButton(),
                                             .fillColor = AppTheme::white,
                                             .height = 40},
                                            this);
        mobile->setObjectName(QStringLiteral("customerMobileField"));
        mobile->setController(&bill.customerMobileController);
        summary->addWidget(mobile, 1);
        column->addLayout(summary);
    }

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(Spacing::s2);
    if (!inCartScreen) {
        // The press just emits the signal; opening the screen is left to whoever placed the bar,
        // so the bar needs no knowledge of navigation.
        auto *cart = new CartBarActionButton(
            QStringLiteral("CART"), [this] { Q_EMIT cartScreenRequested(); }, true, this);
        cart->setObjectName(QStringLiteral("cartButton"));
        buttons->addWidget(cart, 1);
    }
    // Submits with default options and without looking at the mobile number, so a bill can be made
    // for a customer who gives none.
    auto *billButton = new CartBarActionButton(
        QStringLiteral("BILL"),
        [this] {
            if (_bill)
                _commands.submit(_inCartScreen, {});
        },
        true, this);
    billButton->setObjectName(QStringLiteral("billButton"));
    buttons->addWidget(billButton, 1);
    // Starts inactive; followMobile() at the end of the constructor sets the real state.
    _billAndWhatsApp = new CartBarActionButton(
        QStringLiteral("BILL & WA"),
        [this] {
            // This test must come first, because hasTenDigits() uses the bill without checking it.
            if (!_bill)
                return;
            // The number is checked again at the press, as the inactive look alone does not stop
            // the callback from running.
            if (!hasTenDigits()) {
                Helpers::showSnackBar(QStringLiteral("Enter 10 digit mobile number"));
                return;
            }
            _commands.submit(_inCartScreen, {.sendWhatsApp = true});
        },
        false, this);
    _billAndWhatsApp->setObjectName(QStringLiteral("billAndWhatsAppButton"));
    buttons->addWidget(_billAndWhatsApp, 1);
    column->addLayout(buttons);

    // These connections and first calls come last because followMobile() uses `_billAndWhatsApp`
    // and followCart() uses the labels, which must all be set by then.
    bill.whenAmountsChange(this, [this] { followCart(); });
    connect(&bill, &CounterBill::customerMobileChanged, this, &MobileViewCartBar::followMobile);
    followCart();
    followMobile();
}

// Counts the characters 0 to 9 and skips others, so spaces do not matter: "98765 43210" gives 10
// and passes, "98765 4321" gives 9 and fails. Digits of other scripts are not counted. The caller
// must have checked `_bill`.
bool MobileViewCartBar::hasTenDigits() const
{
    int digits = 0;
    for (QChar ch : _bill->customerMobile())
        digits += ch >= u'0' && ch <= u'9' ? 1 : 0;
    return digits == 10;
}

// Hides the whole bar for an empty cart and brings it back with the first line. The count is the
// number of cart entries, not the sum of their quantities.
void MobileViewCartBar::followCart()
{
    if (!_bill)
        return;
    showWhen(this, !_bill->cartItems().isEmpty());
    if (_count)
        _count->setText(QString::number(_bill->cartItems().size()) + QStringLiteral(" Items"));
    if (_total)
        _total->setText(BillSummaryText::rupees(_bill->grandTotal()));
}

// Changes the look of one button and nothing else. It shares hasTenDigits() with the press
// handler, so look and behaviour follow the same rule.
void MobileViewCartBar::followMobile()
{
    if (_bill)
        _billAndWhatsApp->setActive(hasTenDigits());
}
