#include "features/tunzo_user/widgets/cart_bottom_summary.h"

#include "features/tunzo_user/controller/cart_bill_summary.h"
#include "features/tunzo_user/controller/user_order_controller.h"
#include "features/tunzo_user/widgets/guest_labels.h"
#include "features/tunzo_user/widgets/user_details_dialog.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/rounded_button.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_theme.h"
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

CartBottomSummary::CartBottomSummary(UserOrderController *visit, QWidget *parent)
    : QWidget(parent), _visit(visit), _rows(new QVBoxLayout)
{
    setObjectName(QStringLiteral("cartBottomSummary"));
    StyleRole::set(this, QStringLiteral("surface"));
    setAttribute(Qt::WA_StyledBackground);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(6);
    _rows->setSpacing(4);
    column->addLayout(_rows);
    column->addWidget(guestDivider(this));

    auto *payRow = new QHBoxLayout;
    payRow->addWidget(guestLabel(QStringLiteral("To Pay"), AppTheme::nearBlack,
                                 AppTheme::font(AppTheme::textTitle, QFont::Bold), this));
    _toPay = guestLabel(QString(), AppTheme::green, AppTheme::font(AppTheme::textHeading, QFont::Bold), this,
                        QStringLiteral("cartToPay"));
    payRow->addWidget(_toPay);
    payRow->addStretch(1);
    payRow->addWidget(new CartPlaceOrderButton(visit, this));
    column->addLayout(payRow);

    if (_visit) {
        connect(_visit, &UserOrderController::cartItemsChanged, this, &CartBottomSummary::rebuild);
        const auto follow = [this] { rebuild(); };
        _notifiers.push_back(_visit->paymentSettings.addNotifier(follow));
        _notifiers.push_back(_visit->qrResponse.addNotifier(follow));
        _notifiers.push_back(_visit->selectedLoyaltyRewardId.addNotifier(follow));
        _notifiers.push_back(_visit->loyaltyStatus.addNotifier(follow));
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
    if (!_visit)
        return;
    clearLayoutLater(_rows);
    const CartBill bill = CartBill::of(*_visit);
    addRow(QStringLiteral("Item Total"), bill.subtotal);
    for (const CartChargeRow &row : bill.rows)
        addRow(row.label, row.amount);
    _toPay->setText(rupeeText(bill.toPay, 1));
}

CartPlaceOrderButton::CartPlaceOrderButton(UserOrderController *visit, QWidget *parent)
    : QWidget(parent), _visit(visit)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *button = new RoundedButton({.text = QStringLiteral("Place Order"),
                                      .onPressed = [this] { onPressed(); },
                                      .height = placeOrderHeight,
                                      .backgroundColour = AppTheme::green,
                                      .foregroundColour = AppTheme::white,
                                      .icon = AppIcon::chevronRight,
                                      .borderRadius = placeOrderHeight / 2,
                                      .width = placeOrderWidth},
                                     this);
    button->setObjectName(QStringLiteral("cartPlaceOrder"));
    button->setAccessibleName(QStringLiteral("Place Order"));
    layout->addWidget(button);
}

void CartPlaceOrderButton::onPressed()
{
    if (!_visit)
        return;
    if (_visit->cartItems().isEmpty()) {
        Helpers::showSnackBar(QStringLiteral("Your Basket Empty"));
        return;
    }
    StorageService storage;
    const GuestContact stored{storage.userFullName().value_or(QString()),
                              storage.userMobile().value_or(QString())};
    if (!stored.name.isEmpty() && !stored.mobile.isEmpty()) {
        GuardedZone::spawn(_visit->cart().placeOrder(stored));
        return;
    }
    showUserDetailsDialog();
}

void CartPlaceOrderButton::showUserDetailsDialog()
{
    StorageService storage;
    QPointer<UserOrderController> visit = _visit;
    // The dialog stores the details and connects the live events before this.
    ::showUserDetailsDialog(
        trKey(QStringLiteral("toReceiveBill")),
        [visit](const QString &name, const QString &mobile) {
            if (visit)
                GuardedZone::spawn(visit->cart().placeOrder({name, mobile}));
        },
        storage.userMobile(), storage.userFullName());
}
