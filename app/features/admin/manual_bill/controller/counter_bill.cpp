/*
 * Holds the state of the bill being made at the counter: menu and filters, cart, charges,
 * discount, extra charge and loyalty reward. The menu narrows in steps, from the complete list to
 * the available dishes to those matching category and search. Cart edits go through setCartItems
 * or mutateCart, which emit cartItemsChanged; the charge methods emit it too, since they move the
 * totals. The totals are not stored but worked out from the current inputs on demand, and snapshot
 * gathers inputs and totals into one value.
 */
#include "features/admin/manual_bill/controller/counter_bill.h"

#include "core/models/response_model/menu/billable_price.h"
#include "core/utils/clock.h"
#include "core/utils/string_extensions.h"
#include "features/admin/manual_bill/controller/counter_bill_totals.h"
#include "platform/dev_log.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"

#include <algorithm>
#include <iterator>

namespace
{

// Fills the name field at the start and after clear, and stands in when the cashier leaves the
// name blank.
const QString defaultExtraChargeName = QStringLiteral("Extra Charge");

// The dishes `keep` accepts, in order; `items` itself (shared, not copied) when it accepts them all, so the
// menu, its available dishes and the dishes shown hold one copy of a whole menu of thousands between them.
template <class Keep> QList<MenuItem> keptOf(const QList<MenuItem> &items, Keep keep)
{
    // The dishes before the first rejected one have already passed, so they are copied untested
    // and the filter goes on behind it. For A, B, X, C with X rejected, A and B are copied as a
    // block and only C is tested. An empty list comes back as it is.
    const auto firstLeftOut = std::find_if_not(items.cbegin(), items.cend(), keep);
    if (firstLeftOut == items.cend())
        return items;
    QList<MenuItem> kept(items.cbegin(), firstLeftOut);
    std::copy_if(std::next(firstLeftOut), items.cend(), std::back_inserter(kept), keep);
    return kept;
}

} // namespace

CounterBill::CounterBill(QObject *parent) : QObject(parent)
{
    // Set before the connections below, so the default name does not count as a change to the
    // extra charge.
    extraChargeNameController.setText(defaultExtraChargeName);
    connect(&discountController, &TextFieldController::textChanged, this,
            [this](const QString &text) { _discountValue = CounterBillTotals::typedAmount(text); });
    connect(&customerMobileController, &TextFieldController::textChanged, this,
            [this](const QString &text) { _customerMobile = text.trimmed(); });
    // A keystroke in the extra charge changes the totals, not the cart's lines.
    connect(&extraChargeNameController, &TextFieldController::textChanged, this,
            &CounterBill::extraChargeChanged);
    connect(&extraChargeAmountController, &TextFieldController::textChanged, this,
            &CounterBill::extraChargeChanged);
}

std::optional<TableModel> CounterBill::defaultTable() const
{
    const QList<TableModel> tables = _tableList.value();
    if (tables.isEmpty())
        return std::nullopt;
    return tables.first();
}

// --- menu -----------------------------------------------------------------------------------------------

void CounterBill::setCompleteMenu(QList<MenuItem> items, bool fresh)
{
    // The lists are rebuilt in the order they depend on each other: the available dishes come from
    // the complete menu, and applyFilters comes last because it reads the available ones.
    _menuIsFresh = fresh;
    _completeMenu = std::move(items);
    // Only an explicit false leaves a dish out; an unset optional compares unequal to false, so
    // such a dish stays on the menu.
    QList<MenuItem> available =
        keptOf(_completeMenu, [](const MenuItem &item) { return item.isAvailable != false; });
    // Counted over the available dishes and not the filtered ones, so the search does not change
    // the numbers. Dishes without a category id are missing here but included in the total: of 10
    // dishes with one such, the counts add up to 9.
    CategoryCounts counts;
    for (const MenuItem &item : std::as_const(available)) {
        if (item.categoryId && item.categoryId->id)
            ++counts[*item.categoryId->id];
    }
    // Must be read before the next line moves the list away.
    _totalMenuCount = static_cast<int>(available.size());
    _availableMenuList = std::move(available);
    _categoryItemCounts = counts;
    applyFilters();
}

// Choosing the selected category again clears the selection. No category at all becomes the empty
// id, which applyFilters takes as "all".
void CounterBill::selectCategory(const std::optional<QString> &categoryId)
{
    const QString id = categoryId.value_or(QString());
    _selectedCategoryId = id == _selectedCategoryId.value() ? QString() : id;
    applyFilters();
}

void CounterBill::onSearchChanged(const QString &text)
{
    _searchQuery = text;
    applyFilters();
}

// A dish has to pass both filters. The search ignores case and looks in the dish's name and its
// category's name, so "piz" also finds a dish called Farmhouse in the category Pizza. With neither
// filter set all dishes pass and keptOf hands back the shared list.
void CounterBill::applyFilters()
{
    const QString query = _searchQuery.value().toLower();
    const QString categoryId = _selectedCategoryId.value();
    _filteredMenuList = keptOf(_availableMenuList.value(), [&](const MenuItem &item) {
        if (!query.isEmpty()) {
            const bool byName = item.name && item.name->toLower().contains(query);
            const bool byCategory =
                item.categoryId && item.categoryId->name && item.categoryId->name->toLower().contains(query);
            if (!byName && !byCategory)
                return false;
        }
        return categoryId.isEmpty() || (item.categoryId && item.categoryId->id == categoryId);
    });
}

// Falls back to the general prompt when no category is chosen, when the chosen id is not in the
// list and when its name is blank.
QString CounterBill::selectedCategoryDisplayName() const
{
    const QString id = _selectedCategoryId.value();
    if (!id.isEmpty()) {
        for (const FoodCategory &category : _categoryList.value()) {
            const QString name = category.name.value_or(QString()).trimmed();
            if (category.id == id && !name.isEmpty())
                return CustomStringCase::capitalizeFirstLetter(name);
        }
    }
    return trKey(QStringLiteral("selectMenu"));
}

// --- cart -----------------------------------------------------------------------------------------------

void CounterBill::setCartItems(QList<CartMenuItem> items)
{
    _cartItems = std::move(items);
    Q_EMIT cartItemsChanged();
}

// The callback edits the live cart, and the signal follows whether or not it changed anything.
// Callers therefore do their checks first and stay away when there is nothing to do.
void CounterBill::mutateCart(const std::function<void(CounterBillCart::Lines &)> &change)
{
    change(_cartItems);
    Q_EMIT cartItemsChanged();
}

void CounterBill::addItem(const MenuItem &item, const std::optional<MenuVariants> &variant)
{
    // A missing variant and an unbillable price end the same way, before mutateCart, so the cart
    // stays as it was and no signal goes out.
    const auto chosen = CounterBillCart::variantFor(item, variant, _activeVariants);
    // Without a billable price the line would be billed at nothing or at an absurd amount: the cashier is
    // told instead.
    if (!chosen || !isBillablePrice(chosen->price)) {
        devLog(QStringLiteral("⚠️ No price to bill for ") + item.name.value_or(QString()));
        UserFeedback::instance().showMessage(trKey(QStringLiteral("counterDishNotPriced")));
        return;
    }
    mutateCart([&](CounterBillCart::Lines &lines) { CounterBillCart::add(lines, item, chosen); });
}

// The variant is remembered first, so a later decreaseItem on the dish takes from the line this
// call added to.
void CounterBill::addOrIncrementVariant(const MenuItem &item, const MenuVariants &variant)
{
    setActiveVariant(item, variant);
    addItem(item, variant);
}

// One variant is remembered per dish key; a later choice replaces the earlier. The map is changed
// as a copy and assigned back whole.
void CounterBill::setActiveVariant(const MenuItem &item, const MenuVariants &variant)
{
    auto remembered = _activeVariants.value();
    remembered.insert(CounterBillCart::dishKey(item), variant);
    _activeVariants = remembered;
}

// The menu gives a dish but no variant, so the line is found by the remembered variant, else by
// the dish's first, else without a label. With variants Half and Full and Full remembered, the
// Full line shrinks; with nothing remembered, the Half line. If that line is not in the cart,
// nothing happens, even if another variant is.
void CounterBill::decreaseItem(const MenuItem &item)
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

// The line is found by dish id and variant label, not by position, so the caller's copy still
// works after the cart has changed around it.
void CounterBill::incrementCartItem(const CartMenuItem &line)
{
    const qsizetype at =
        CounterBillCart::find(_cartItems, line.id, line.variant ? line.variant->label : std::nullopt);
    if (at < 0)
        return;
    mutateCart([at](CounterBillCart::Lines &lines) { ++lines[at].quantity; });
}

void CounterBill::decrementCartItem(const CartMenuItem &line)
{
    const qsizetype at =
        CounterBillCart::find(_cartItems, line.id, line.variant ? line.variant->label : std::nullopt);
    if (at < 0)
        return;
    mutateCart([at](CounterBillCart::Lines &lines) { CounterBillCart::takeOne(lines, at); });
}

// A quantity below 1 is ignored without a signal. The line is appended as its own, even if an
// equal one is already in the cart.
void CounterBill::addCustomItem(const QString &name, int quantity, const QString &variantLabel, double price)
{
    if (quantity < 1)
        return;
    const CartMenuItem line =
        CounterBillCart::customLine(name, quantity, variantLabel, price, AppClock::now().toMSecsSinceEpoch());
    mutateCart([&](CounterBillCart::Lines &lines) { lines.append(line); });
}

// --- charges --------------------------------------------------------------------------------------------

void CounterBill::setCharges(QList<Charge> charges)
{
    // Both signals are needed: one for those who show the charges, the other for those who follow
    // the cart and its totals.
    _billCharges = std::move(charges);
    Q_EMIT billChargesChanged();
    Q_EMIT cartItemsChanged();
}

void CounterBill::addCustomCharge(Charge charge)
{
    _billCharges.append(std::move(charge));
    Q_EMIT billChargesChanged();
    Q_EMIT cartItemsChanged();
}

// An index outside the list is ignored and nothing is emitted.
void CounterBill::updateCharge(qsizetype index, Charge charge)
{
    if (index < 0 || index >= _billCharges.size())
        return;
    _billCharges[index] = std::move(charge);
    Q_EMIT billChargesChanged();
    Q_EMIT cartItemsChanged();
}

// The charges behind the removed one move up, so after removing index 0 the former index 2 is 1;
// indices held from before no longer fit.
void CounterBill::removeCharge(qsizetype index)
{
    if (index < 0 || index >= _billCharges.size())
        return;
    _billCharges.removeAt(index);
    Q_EMIT billChargesChanged();
    Q_EMIT cartItemsChanged();
}

// --- discount, extra charge, loyalty ----------------------------------------------------------------------

void CounterBill::setDiscountType(const QString &type)
{
    _discountType = type;
    Q_EMIT cartItemsChanged();
}

void CounterBill::setExtraChargeEnabled(bool enabled)
{
    // The typed amount stays in its field while the charge is off; extraChargeAmount returns 0 for
    // that time.
    _isExtraChargeEnabled = enabled;
    Q_EMIT cartItemsChanged();
}

// Emits no cart signal, as the progress enters no total; a selected reward stays selected.
void CounterBill::setPosLoyaltyProgress(std::optional<LoyaltyProgress> progress)
{
    _posLoyaltyProgress = std::move(progress);
}

// At most one reward is applied: the same reward id again takes it off, another one replaces it.
void CounterBill::togglePosReward(const LoyaltyReward &reward)
{
    const auto applied = _selectedPosReward.value();
    if (applied && applied->rewardId == reward.rewardId)
        _selectedPosReward = std::nullopt;
    else
        _selectedPosReward = reward;
    Q_EMIT cartItemsChanged();
}

// Returns early without a reward, so listeners are not made to work out the totals again for
// nothing.
void CounterBill::dropPosReward()
{
    if (!_selectedPosReward.value())
        return;
    _selectedPosReward = std::nullopt;
    Q_EMIT cartItemsChanged();
}

void CounterBill::clearPosLoyalty()
{
    _posLoyaltyProgress = std::nullopt;
    _selectedPosReward = std::nullopt;
}

// --- totals ---------------------------------------------------------------------------------------------

double CounterBill::itemTotal() const
{
    return CounterBillTotals::itemTotal(_cartItems);
}

double CounterBill::taxTotal() const
{
    // The charges are worked out on the item total, before discount and extra charge.
    return CounterBillTotals::chargesTotal(_billCharges, itemTotal());
}

double CounterBill::extraChargeAmount() const
{
    return _isExtraChargeEnabled ? CounterBillTotals::typedAmount(extraChargeAmountController.text()) : 0;
}

QString CounterBill::extraChargeName() const
{
    const QString name = extraChargeNameController.trimmed();
    return name.isEmpty() ? defaultExtraChargeName : name;
}

// Taken from the snapshot, like grandTotal, so the discount shown and the one billed come from the
// same calculation.
double CounterBill::calculatedDiscount() const
{
    return snapshot().totals.discount;
}

// The reward's own share, worked out on the item total; 0 when none is selected.
double CounterBill::loyaltyDiscount() const
{
    return _selectedPosReward.value() ? _selectedPosReward.value()->discountOn(itemTotal()) : 0;
}

double CounterBill::grandTotal() const
{
    return snapshot().totals.grandTotal;
}

int CounterBill::totalAmount() const
{
    return static_cast<int>(BillMoney::truncatedRupees(grandTotal()));
}

// The result is a value of its own: later edits to the cart or the fields do not reach a snapshot
// already taken.
CounterBillSnapshot CounterBill::snapshot() const
{
    CounterBillSnapshot bill;
    bill.cart = _cartItems;
    bill.charges = _billCharges;
    bill.table = _selectedTable;
    bill.customerName = customerNameController.text();
    bill.customerMobile = customerMobileController.text();
    // Worked out once, so the charges and the bill rest on the same item total.
    const double items = CounterBillTotals::itemTotal(_cartItems);
    bill.totals =
        CounterBillTotals::bill(items, CounterBillTotals::chargesTotal(_billCharges, items),
                                extraChargeAmount(), _discountType, _discountValue, _selectedPosReward);
    bill.reward = _selectedPosReward;
    bill.extraChargeEnabled = _isExtraChargeEnabled;
    bill.extraChargeName = extraChargeName();
    bill.paymentMethod = _paymentMethod;
    return bill;
}

// --- a new bill -----------------------------------------------------------------------------------------

void CounterBill::clear()
{
    // Charges and loyalty state are left alone here; the latter has clearPosLoyalty. Values
    // derived from a text field are reset beside it, so they do not depend on the field reporting
    // a change.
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
    // Forgotten with the old bill; otherwise decreaseItem would go by a variant chosen for the
    // previous customer.
    _activeVariants = CounterBillCart::RememberedVariants();
    searchController.clear();
    _searchQuery = QString();
    _selectedCategoryId = QString();
}

// The narrower reset: table, discount, extra charge, payment method and remembered variants stay.
void CounterBill::clearCartAndCustomer()
{
    setCartItems({});
    customerNameController.clear();
    customerMobileController.clear();
    _customerMobile = QString();
}

// Runs the callback on whichever of these signals fires, until the context object is destroyed.
// One action can fire several: setCharges emits two of them and so calls it twice, which means the
// callback has to bear repeated calls. It is not run at the time of connecting.
void CounterBill::whenAmountsChange(QObject *context, const std::function<void()> &onChange)
{
    for (auto signal : {&CounterBill::cartItemsChanged, &CounterBill::billChargesChanged,
                        &CounterBill::discountValueChanged, &CounterBill::discountTypeChanged,
                        &CounterBill::selectedPosRewardChanged, &CounterBill::isExtraChargeEnabledChanged,
                        &CounterBill::extraChargeChanged})
        connect(this, signal, context, onChange);
}
