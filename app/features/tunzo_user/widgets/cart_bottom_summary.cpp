#include "features/tunzo_user/widgets/cart_bottom_summary.h"

#include "features/tunzo_user/controller/cart_bill_summary.h"
#include "features/tunzo_user/controller/guest_cart.h"
#include "features/tunzo_user/controller/guest_visit.h"
#include "features/tunzo_user/widgets/guest_labels.h"
#include "features/tunzo_user/widgets/user_details_dialog.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/rounded_button.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"
#include "services/storage_service/storage_service.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

namespace
{

constexpr int placeOrderWidth = 160;
constexpr int placeOrderHeight = 44;

QString signedRupees(double amount)
{
    return (amount < 0 ? QStringLiteral("-") : QString()) + rupeeText(std::abs(amount));
}

} // namespace

CartBottomSummary::CartBottomSummary(GuestCart *cart, const GuestReach &reach, QWidget *parent)
    : QWidget(parent), _cart(cart), _rows(new QVBoxLayout)
{
    setObjectName(QStringLiteral("cartBottomSummary"));
    StyleRole::set(this, Style::Role::surface);
    setAttribute(Qt::WA_StyledBackground);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s4, Spacing::s3, Spacing::s4, Spacing::s3);
    column->setSpacing(Spacing::s1);
    _rows->setSpacing(Spacing::s1);
    column->addLayout(_rows);
    column->addWidget(guestDivider(this));

    auto *payRow = new QHBoxLayout;
    payRow->addWidget(guestLabel(QStringLiteral("To Pay"), AppTheme::nearBlack,
                                 AppTheme::font(AppTheme::textTitle, QFont::Bold), this));
    _toPay = guestLabel(QString(), AppTheme::green, AppTheme::font(AppTheme::textHeading, QFont::Bold), this,
                        QStringLiteral("cartToPay"));
    payRow->addWidget(_toPay);
    payRow->addStretch(1);
    payRow->addWidget(new CartPlaceOrderButton(cart, reach, this));
    column->addLayout(payRow);

    if (_cart) {
        connect(_cart, &GuestCart::cartItemsChanged, this, &CartBottomSummary::rebuild);
        const auto follow = [this] { rebuild(); };
        GuestVisit &visit = _cart->visit();
        _notifiers.push_back(visit.paymentSettings.addNotifier(follow));
        _notifiers.push_back(visit.qrResponse.addNotifier(follow));
        _notifiers.push_back(_cart->selectedLoyaltyRewardId.addNotifier(follow));
        _notifiers.push_back(_cart->loyaltyStatus.addNotifier(follow));
    }
    rebuild();
}

void CartBottomSummary::addRow(const QString &label, double amount)
{
    auto *row = new QWidget(this);
    row->setObjectName(QStringLiteral("cartBillRow"));
    row->setAccessibleName(label);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(guestLabel(label, AppTheme::greyText, AppTheme::font(AppTheme::textBody), row,
                               QStringLiteral("cartBillLabel")),
                    1);
    line->addWidget(guestLabel(signedRupees(amount), amount < 0 ? AppTheme::green : AppTheme::greyText,
                               AppTheme::font(AppTheme::textBody, QFont::DemiBold), row,
                               QStringLiteral("cartBillAmount")));
    _rows->addWidget(row);
}

void CartBottomSummary::rebuild()
{
    if (!_cart)
        return;
    clearLayoutLater(_rows);
    const CartBill bill = CartBill::of(*_cart);
    addRow(QStringLiteral("Item Total"), bill.subtotal);
    for (const CartChargeRow &row : bill.rows)
        addRow(row.label, row.amount);
    _toPay->setText(rupeeText(bill.toPay, 1));
}

CartPlaceOrderButton::CartPlaceOrderButton(GuestCart *cart, GuestReach reach, QWidget *parent)
    : QWidget(parent), _cart(cart), _reach(std::move(reach))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *button = new RoundedButton({.text = trKey(QStringLiteral("placeOrder")),
                                      .onPressed = [this] { onPressed(); },
                                      .height = placeOrderHeight,
                                      .backgroundColour = AppTheme::green,
                                      .foregroundColour = AppTheme::white,
                                      .icon = AppIcon::chevronRight,
                                      .borderRadius = placeOrderHeight / 2,
                                      .width = placeOrderWidth},
                                     this);
    button->setObjectName(QStringLiteral("cartPlaceOrder"));
    button->setAccessibleName(trKey(QStringLiteral("placeOrder")));
    layout->addWidget(button);
}

void CartPlaceOrderButton::onPressed()
{
    if (!_cart)
        return;
    if (_cart->cartItems().isEmpty()) {
        Helpers::showSnackBar(QStringLiteral("Your Basket Empty"));
        return;
    }
    StorageService storage;
    const GuestContact stored{storage.userFullName().value_or(QString()),
                              storage.userMobile().value_or(QString())};
    if (!stored.name.isEmpty() && !stored.mobile.isEmpty()) {
        GuardedZone::spawn(_cart->placeOrder(stored));
        return;
    }
    showUserDetailsDialog();
}

void CartPlaceOrderButton::showUserDetailsDialog()
{
    StorageService storage;
    QPointer<GuestCart> cart = _cart;
    // The dialog stores the details and connects the live events before this.
    ::showUserDetailsDialog(
        _reach, trKey(QStringLiteral("toReceiveBill")),
        [cart](const QString &name, const QString &mobile) {
            if (cart)
                GuardedZone::spawn(cart->placeOrder({name, mobile}));
        },
        storage.userMobile(), storage.userFullName());
}
