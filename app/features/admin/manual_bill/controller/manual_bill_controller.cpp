#include "features/admin/manual_bill/controller/manual_bill_controller.h"

#include "app_services/menu_cache.h"
#include "core/utils/clock.h"
#include "features/admin/manual_bill/controller/counter_bill_support.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/navigation.h"
#include "platform/stack_trace.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"
#include "services/network/error_handler.h"
#include "services/network/http_exception.h"
#include "services/storage_service/id_gen.h"
#include "services/storage_service/storage_service.h"
#include "session/session_state.h"
#include "sync/sync_controller.h"

#include <QPointer>
#include <QRegularExpression>
#include <cmath>

namespace
{

const QString skipTableKey = QStringLiteral("pos_skip_table_selection");
const QString defaultExtraChargeName = QStringLiteral("Extra Charge");

} // namespace

ManualBillController::ManualBillController(HttpClient *client, QObject *parent)
    : QObject(parent), _api(std::make_unique<ApiService>(client ? *client : DioClient::instance().dio())),
      _loyaltyDebounce(RepeatingTimer::create())
{
    extraChargeNameController.setText(defaultExtraChargeName);
    const Json stored = StorageService().read(skipTableKey);
    _skipTableSelection = stored.is_boolean() && stored.get<bool>();
}

ManualBillController::~ManualBillController() = default;

CounterBillActions &ManualBillController::installedActions()
{
    static CounterBillActions actions;
    return actions;
}

void ManualBillController::setActions(CounterBillActions actions)
{
    installedActions() = std::move(actions);
}

void ManualBillController::onInit()
{
    GuardedZone::spawn(getTableList());
    GuardedZone::spawn(fetchPaymentSettings());
    connect(&discountController, &TextFieldController::textChanged, this,
            [this](const QString &text) { _discountValue = CounterBillTotals::typedAmount(text); });
    connect(&customerMobileController, &TextFieldController::textChanged, this, [this](const QString &text) {
        _customerMobile = text.trimmed();
        _onMobileChangedForLoyalty(text.trimmed());
    });
    // A keystroke in the extra charge changes the totals, not the cart's lines.
    connect(&extraChargeNameController, &TextFieldController::textChanged, this,
            &ManualBillController::extraChargeChanged);
    connect(&extraChargeAmountController, &TextFieldController::textChanged, this,
            &ManualBillController::extraChargeChanged);
}

// --- cart -----------------------------------------------------------------------------------------------

void ManualBillController::setCartItems(QList<CartMenuItem> items)
{
    _cartItems = std::move(items);
    Q_EMIT cartItemsChanged();
}

void ManualBillController::mutateCart(const std::function<void(CounterBillCart::Lines &)> &change)
{
    change(_cartItems);
    Q_EMIT cartItemsChanged();
}

void ManualBillController::addItem(const MenuItem &item, const std::optional<MenuVariants> &variant)
{
    const auto chosen = CounterBillCart::variantFor(item, variant, _activeVariants);
    mutateCart([&](CounterBillCart::Lines &lines) { CounterBillCart::add(lines, item, chosen); });
}

void ManualBillController::addOrIncrementVariant(const MenuItem &item, const MenuVariants &variant)
{
    setActiveVariant(item, variant);
    addItem(item, variant);
}

void ManualBillController::setActiveVariant(const MenuItem &item, const MenuVariants &variant)
{
    auto remembered = _activeVariants.value();
    remembered.insert(CounterBillCart::dishKey(item), variant);
    _activeVariants = remembered;
}

void ManualBillController::decreaseItem(const MenuItem &item)
{
    const auto remembered = _activeVariants.value().constFind(CounterBillCart::dishKey(item));
    std::optional<QString> label;
    if (remembered != _activeVariants.value().cend())
        label = remembered->label;
    else if (!item.variants.isEmpty())
        label = item.variants.first().label;
    const qsizetype at = CounterBillCart::find(_cartItems, item.id, label);
    if (at < 0)
        return;
    mutateCart([at](CounterBillCart::Lines &lines) { CounterBillCart::takeOne(lines, at); });
}

void ManualBillController::incrementCartItem(const CartMenuItem &line)
{
    const qsizetype at =
        CounterBillCart::find(_cartItems, line.id, line.variant ? line.variant->label : std::nullopt);
    if (at < 0)
        return;
    mutateCart([at](CounterBillCart::Lines &lines) { ++lines[at].quantity; });
}

void ManualBillController::decrementCartItem(const CartMenuItem &line)
{
    const qsizetype at =
        CounterBillCart::find(_cartItems, line.id, line.variant ? line.variant->label : std::nullopt);
    if (at < 0)
        return;
    mutateCart([at](CounterBillCart::Lines &lines) { CounterBillCart::takeOne(lines, at); });
}

void ManualBillController::addCustomItem(const QString &name, int quantity, const QString &variantLabel,
                                         double price)
{
    if (quantity < 1)
        return;
    const CartMenuItem line =
        CounterBillCart::customLine(name, quantity, variantLabel, price, AppClock::now().toMSecsSinceEpoch());
    mutateCart([&](CounterBillCart::Lines &lines) { lines.append(line); });
}

// --- charges --------------------------------------------------------------------------------------------

void ManualBillController::resetChargesToDefault()
{
    // The signed-in session holds the payment settings the sign-in controller loaded.
    const auto settings = SessionState::instance().currentPaymentSettings();
    if (settings) {
        _billCharges = settings->charges;
        Q_EMIT billChargesChanged();
        return;
    }
    GuardedZone::spawn(fetchPaymentSettings());
}

void ManualBillController::applySavedCharges()
{
    if (_cartItems.isEmpty())
        resetChargesToDefault();
}

void ManualBillController::addCustomCharge(Charge charge)
{
    _billCharges.append(std::move(charge));
    Q_EMIT billChargesChanged();
    Q_EMIT cartItemsChanged();
}

void ManualBillController::updateCharge(qsizetype index, Charge charge)
{
    if (index < 0 || index >= _billCharges.size())
        return;
    _billCharges[index] = std::move(charge);
    Q_EMIT billChargesChanged();
    Q_EMIT cartItemsChanged();
}

void ManualBillController::removeCharge(qsizetype index)
{
    if (index < 0 || index >= _billCharges.size())
        return;
    _billCharges.removeAt(index);
    Q_EMIT billChargesChanged();
    Q_EMIT cartItemsChanged();
}

// --- totals ---------------------------------------------------------------------------------------------

double ManualBillController::itemTotal() const
{
    return CounterBillTotals::itemTotal(_cartItems);
}

double ManualBillController::taxTotal() const
{
    return CounterBillTotals::taxTotal(_billCharges, itemTotal());
}

double ManualBillController::extraChargeAmount() const
{
    return _isExtraChargeEnabled ? CounterBillTotals::typedAmount(extraChargeAmountController.text()) : 0;
}

QString ManualBillController::extraChargeName() const
{
    const QString name = extraChargeNameController.trimmed();
    return name.isEmpty() ? defaultExtraChargeName : name;
}

double ManualBillController::calculatedDiscount() const
{
    return snapshot().totals.discount;
}

double ManualBillController::loyaltyDiscount() const
{
    return _selectedPosReward.value() ? _selectedPosReward.value()->discountOn(itemTotal()) : 0;
}

double ManualBillController::grandTotal() const
{
    return snapshot().totals.grandTotal;
}

int ManualBillController::totalAmount() const
{
    return static_cast<int>(std::trunc(grandTotal()));
}

void ManualBillController::setDiscountType(const QString &type)
{
    _discountType = type;
    Q_EMIT cartItemsChanged();
}

void ManualBillController::setExtraChargeEnabled(bool enabled)
{
    _isExtraChargeEnabled = enabled;
    Q_EMIT cartItemsChanged();
}

CounterBillSnapshot ManualBillController::snapshot() const
{
    CounterBillSnapshot bill;
    bill.cart = _cartItems;
    bill.charges = _billCharges;
    bill.table = _selectedTable;
    bill.customerName = customerNameController.text();
    bill.customerMobile = customerMobileController.text();
    const double items = CounterBillTotals::itemTotal(_cartItems);
    bill.totals =
        CounterBillTotals::bill(items, CounterBillTotals::taxTotal(_billCharges, items), extraChargeAmount(),
                                _discountType, _discountValue, _selectedPosReward);
    bill.reward = _selectedPosReward;
    bill.extraChargeEnabled = _isExtraChargeEnabled;
    bill.extraChargeName = extraChargeName();
    bill.paymentMethod = _paymentMethod;
    return bill;
}

// --- a new bill -----------------------------------------------------------------------------------------

void ManualBillController::clearCartAndSelection()
{
    setCartItems({});
    customerNameController.clear();
    customerMobileController.clear();
    _customerMobile = QString();
    discountController.clear();
    _discountValue = 0;
    _discountType = QStringLiteral("amount");
    _paymentMethod = QStringLiteral("Cash");
    _isExtraChargeEnabled = false;
    extraChargeNameController.setText(defaultExtraChargeName);
    extraChargeAmountController.clear();
    _selectedTable = std::nullopt;
    _activeVariants = CounterBillCart::RememberedVariants();
    searchController.clear();
    _searchQuery = QString();
    _selectedCategoryId = QString();
    resetChargesToDefault();
}

void ManualBillController::releaseBill(quint64 claim)
{
    if (claim == _billClaims)
        clearCartAndSelection();
}
