/*
 * Keeps the invoice form's item lines in two parallel shapes: the order's items and four lists of
 * text fields, matched by position. Filling the form or taking saved lines rebuilds both; adding,
 * removing and stepping quantities change both at the same index. Line changes end in
 * updateCharges(), which raises a counter that observers follow to show amounts afresh. A new
 * operation on lines has to keep the lists equally long and finish with that call.
 */
#include "features/admin/invoice/controller/invoice_form_state.h"

#include "core/models/bill_money.h"
#include "core/models/response_model/menu/billable_price.h"
#include "core/utils/number_text.h"
#include "core/utils/string_extensions.h"
#include "platform/dev_log.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"

#include <QHash>
#include <algorithm>

namespace
{

// The display name of a line: its menu item's name, else its own, else empty.
QString lineName(const InvoiceFormState::Item &item)
{
    // The menu item's name wins over the line's own, so a line that has both is shown and merged
    // under the menu name.
    if (item.menuItemId && item.menuItemId->name)
        return *item.menuItemId->name;
    return item.name.value_or(QString());
}

QString textOrNull(const std::optional<QString> &text)
{
    return text ? *text : QStringLiteral("null");
}

// Lines with equal keys count as the same dish. Tea in variant Half gives "Tea_Half_" and then the
// price, so another price makes another line. Unset parts read "null", which keeps an unset
// variant apart from an empty one.
QString mergeKey(const InvoiceFormState::Item &item)
{
    const bool named = (item.menuItemId && item.menuItemId->name) || item.name;
    const QString price =
        item.priceAtOrderTime ? NumberText::plain(*item.priceAtOrderTime) : QStringLiteral("null");
    return (named ? lineName(item) : QStringLiteral("null")) + u'_' + textOrNull(item.variantLabel) + u'_' +
           price;
}

// A typed whole number, or `fallback` when the text is not one.
int typedQuantity(const QString &text, int fallback)
{
    // A fraction is not a whole number here: "2.5" gives the fallback, while " 3 " gives 3.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

double typedNumber(const QString &text)
{
    // Unreadable or empty text counts as 0, so a line with such a quantity totals 0.
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

QString customerName(const std::optional<UserInfo> &user)
{
    // A missing or blank name and "admin" in any letter case are billed as "POS"; other names get
    // a capital first letter.
    const QString name = user && user->name ? user->name->trimmed() : QString();
    if (name.isEmpty() || name.compare(QStringLiteral("admin"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("POS");
    return CustomStringCase::capitalizeFirstLetter(name);
}

double tableChargeOf(const AdminOrder &order)
{
    double amount = 0;
    if (!order.charges)
        return amount;
    // Names containing "service" are passed over first, so "Table service" is not taken for the
    // table charge. If several names match, the last one counts: "Table" at 30 followed by "Table
    // fee" at 50 gives 50.
    for (const auto &charge : order.charges->appliedCharges) {
        const QString name = charge.name.value_or(QString());
        if (name.contains(QStringLiteral("service"), Qt::CaseInsensitive))
            continue;
        if (name.contains(QStringLiteral("table"), Qt::CaseInsensitive))
            amount = charge.amount.value_or(0);
    }
    return amount;
}

// The order line of a line an invoice was saved with.
admin_order_response::Item orderLineOf(const create_invoice_response::Item &line)
{
    admin_order_response::Item item;
    // A saved line without a menu item stays a plain named line.
    if (line.menuItemId)
        item.menuItemId = admin_order_response::MenuItemId{.id = line.menuItemId, .name = line.name};
    item.name = line.name;
    item.variantLabel = line.variantLabel;
    // A missing quantity becomes 1 and a missing price 0, so the rebuilt line has both set.
    item.quantity = line.quantity.value_or(1);
    item.priceAtOrderTime = line.priceAtOrderTime.value_or(0);
    item.isLoyaltyReward = line.isLoyaltyReward;
    return item;
}

} // namespace

InvoiceFormState::InvoiceFormState(QObject *parent) : QObject(parent) {}

InvoiceFormState::~InvoiceFormState() = default;

void InvoiceFormState::addCreatedInvoice(const CreateInvoicesResponse &created)
{
    // The list is copied, extended and assigned back, because the property announces a change
    // through its assignment.
    QList<CreateInvoicesResponse> all = _createdInvoices.value();
    all.push_back(created);
    _createdInvoices = all;
}

void InvoiceFormState::setOrderLoyalty(std::optional<OrderLoyalty> loyalty)
{
    _orderLoyalty = std::move(loyalty);
    updateCharges();
}

void InvoiceFormState::releaseLineFields()
{
    // Deleting the fields invalidates pointers taken from these lists earlier. No change is
    // announced here; fillFromOrder() and takeSavedLines() do so after building the new fields.
    for (auto *list :
         {&itemNameControllers, &itemQtyControllers, &itemPriceControllers, &itemTotalControllers}) {
        qDeleteAll(*list);
        list->clear();
    }
}

void InvoiceFormState::fillFromOrder()
{
    if (!order)
        return;
    // The customer and table fields are overwritten from the order, so anything typed there before
    // is lost. A missing table number shows as "T01".
    customerNameController.setText(customerName(order->user));
    customerMobileController.setText(order->user ? order->user->mobile.value_or(QString()) : QString());
    const QString table = order->tableId ? order->tableId->tableNumber.value_or(QString()) : QString();
    tableNumberController.setText(table.isEmpty() ? QStringLiteral("T01")
                                                  : CustomStringCase::capitalizeFirstLetter(table));

    // Merging comes before the fields are built, since there is one set of fields per remaining
    // line. The merged list is written into the shared order, so whoever else holds that order
    // sees it too.
    order->items = _mergeDuplicateItems(order->items);
    releaseLineFields();
    for (Item &item : order->items) {
        // Every invoice line bills at least one unit.
        const int quantity = std::max(1, item.quantity.value_or(1));
        // Written back so that the order agrees with the field: a line with quantity 0 at price 40
        // becomes 1 in both, with a total of 40.
        item.quantity = quantity;
        const double price = item.priceAtOrderTime.value_or(0);
        appendLineFields(lineName(item), quantity, price, NumberText::plain(quantity * price));
    }
    tableChargeController.setText(NumberText::plain(tableChargeOf(*order)));
    const auto discount = order->charges ? order->charges->discount : std::nullopt;
    discountController.setText(NumberText::plain(discount.value_or(0)));
    updateCharges();
}

// Lines keep the order of their first appearance. Tea x2, Coffee x1, Tea x3 at unchanged prices
// give Tea x5, Coffee x1.
QList<InvoiceFormState::Item> InvoiceFormState::_mergeDuplicateItems(const QList<Item> &items)
{
    QList<Item> merged;
    // Maps a line's key to its index in the merged list; the indexes stay valid because that list
    // just grows.
    QHash<QString, qsizetype> positions;
    for (const Item &item : items) {
        const QString key = mergeKey(item);
        const auto found = positions.constFind(key);
        if (found == positions.cend()) {
            positions.insert(key, merged.size());
            merged.push_back(item);
            continue;
        }
        Item &kept = merged[*found];
        // A merged line starts from a fresh item and takes over the five fields set here. Other
        // fields return to their defaults, so a field added to the item type must be copied here
        // to survive a merge.
        Item combined;
        combined.menuItemId = kept.menuItemId;
        combined.name = kept.name;
        combined.variantLabel = kept.variantLabel;
        combined.priceAtOrderTime = kept.priceAtOrderTime;
        // A missing quantity adds 0 in this sum, so missing plus 3 gives 3; two missing ones are
        // raised to 1.
        combined.quantity = std::max(1, kept.quantity.value_or(0) + item.quantity.value_or(0));
        kept = combined;
    }
    return merged;
}

// --- menu
// ------------------------------------------------------------------------------------------------------------

// A dish switched off is not offered, as at the counter (a missing flag counts as on).
void InvoiceFormState::filterMenu(const QString &query)
{
    // The query is kept as typed for display, while matching uses a trimmed, lower-case copy.
    _menuSearchQuery = query;
    const QString needle = query.trimmed().toLower();
    QList<MenuItem> found;
    // Replacing the menu list does not refresh the filtered one, so this has to run again after
    // setMenuList().
    for (const MenuItem &item : _menuList.value()) {
        // An unset optional is not equal to false, so a dish without the flag passes.
        if (item.isAvailable == false)
            continue;
        const QString category =
            item.categoryId ? item.categoryId->name.value_or(QString()).toLower() : QString();
        // An empty search matches each remaining dish, which makes it the way to show the full
        // menu.
        if (needle.isEmpty() || item.name.value_or(QString()).toLower().contains(needle) ||
            category.contains(needle))
            found.push_back(item);
    }
    _filteredMenuList = found;
}

// --- item lines -------------------------------------------------------------------------------------------

void InvoiceFormState::appendLineFields(const QString &name, int quantity, double price, const QString &total)
{
    // The form is the parent of each field, so those still listed are deleted with it.
    const auto field = [this](const QString &text) {
        auto *controller = new TextFieldController(this);
        controller->setText(text);
        return controller;
    };
    // One field goes onto each of the four lists, which keeps them equally long.
    itemNameControllers.push_back(field(name));
    itemQtyControllers.push_back(field(QString::number(quantity)));
    itemPriceControllers.push_back(field(NumberText::plain(price)));
    itemTotalControllers.push_back(field(total));
}

void InvoiceFormState::addItem(const QString &name, const QString &variantLabel, double price,
                               AddItemOptions options)
{
    // Lines can be added before an order is given; an empty one is made to hold them.
    if (!order)
        order = std::make_shared<AdminOrder>();
    const int quantity = std::max(1, options.quantity);
    Item line;
    // A line added without a menu item also skips the search for a matching line below and is
    // appended on its own.
    if (options.menuItemId)
        line.menuItemId = admin_order_response::MenuItemId{.id = options.menuItemId, .name = name};
    line.quantity = quantity;
    line.priceAtOrderTime = price;
    line.isLoyaltyReward = false;
    line.variantLabel = variantLabel;
    line.name = name;
    // A menu item already on the invoice in the same variant and at the same price gets the quantity on its
    // own line, as the form merges repeated lines when it is filled; a free reward line stays apart.
    if (options.menuItemId) {
        const QString key = mergeKey(line);
        // Bounded by both lists because the index is used on the order's items and on the fields.
        for (qsizetype i = 0; i < order->items.size() && i < itemQtyControllers.size(); ++i) {
            const Item &listed = order->items.at(i);
            if (!listed.isLoyaltyReward && mergeKey(listed) == key) {
                // The sum starts from the quantity shown in the field: 2 on the line plus 3 added
                // gives 5. Unreadable text counts as 1. setLineQuantity() also renews the total
                // and the charges, so nothing more is needed before returning.
                setLineQuantity(i, typedQuantity(itemQtyControllers[i]->text(), 1) + quantity);
                return;
            }
        }
    }
    order->items.push_back(line);
    appendLineFields(name, quantity, price, NumberText::money(quantity * price));
    updateCharges();
}

bool InvoiceFormState::addMenuDish(const MenuItem &item, const QString &variantLabel,
                                   std::optional<double> price)
{
    // Must come before the price is read below, which relies on a missing price having been turned
    // away here.
    if (!isBillablePrice(price)) {
        devLog(QStringLiteral("⚠️ No price to invoice for ") + item.name.value_or(QString()));
        UserFeedback::instance().showMessage(trKey(QStringLiteral("counterDishNotPriced")));
        return false;
    }
    // A dish without an identifier is still added, but as a line of its own, since merging needs
    // the menu item.
    addItem(item.name.value_or(QStringLiteral("Menu Item")), variantLabel, *price, {.menuItemId = item.id});
    return true;
}

void InvoiceFormState::removeItem(qsizetype index)
{
    if (index < 0 || index >= itemQtyControllers.size())
        return;
    // The fields at this index leave all four lists, so the later lines move up together and still
    // match the order's items.
    for (auto *list :
         {&itemNameControllers, &itemQtyControllers, &itemPriceControllers, &itemTotalControllers})
        delete list->takeAt(index);
    // Checked separately because there may be no order, or one with fewer lines than the form has
    // fields.
    if (order && index < order->items.size())
        order->items.removeAt(index);
    updateCharges();
}

// Does not check the index, so callers must have done so. The field is written before
// updateItemTotal(), which reads the quantity back from it.
void InvoiceFormState::setLineQuantity(qsizetype index, int quantity)
{
    itemQtyControllers[index]->setText(QString::number(quantity));
    if (order && index < order->items.size())
        order->items[index].quantity = quantity;
    updateItemTotal(index);
}

void InvoiceFormState::incrementQty(qsizetype index)
{
    if (index < 0 || index >= itemQtyControllers.size())
        return;
    // Unreadable text counts as 1, so a step up from it gives 2.
    setLineQuantity(index, typedQuantity(itemQtyControllers[index]->text(), 1) + 1);
}

void InvoiceFormState::decrementQty(qsizetype index)
{
    if (index < 0 || index >= itemQtyControllers.size())
        return;
    const int quantity = typedQuantity(itemQtyControllers[index]->text(), 1);
    // Stepping down from 1 removes the line instead of leaving it at 0, and so does stepping down
    // from text that is not a whole number.
    if (quantity < 2)
        removeItem(index);
    else
        setLineQuantity(index, quantity - 1);
}

void InvoiceFormState::updateItemTotal(qsizetype index)
{
    if (index < 0 || index >= itemQtyControllers.size())
        return;
    // The total comes from the typed texts, so it follows what the user sees: quantity 3 at price
    // 45.5 makes 136.5.
    const double quantity = typedNumber(itemQtyControllers[index]->text());
    const double price = BillMoney::typedAmount(itemPriceControllers[index]->text());
    itemTotalControllers[index]->setText(NumberText::money(quantity * price));
    updateCharges();
}

void InvoiceFormState::updateCharges()
{
    // The number itself carries no meaning. It has to differ from the previous one, as assigning
    // an equal value would notify nobody.
    _chargesVersion = _chargesVersion + 1;
}

void InvoiceFormState::setDiscountType(const QString &type)
{
    _discountType = type;
    // The type changes how the discount is worked out, so the amounts need showing afresh as well.
    updateCharges();
}

void InvoiceFormState::takeSavedLines(const QList<create_invoice_response::Item> &saved)
{
    if (!order)
        return;
    // Old lines and fields go together, so the loop below can append to both and keep them matched
    // by position.
    order->items.clear();
    releaseLineFields();
    // Saved lines are taken one for one, without the merging or the minimum quantity that
    // fillFromOrder() applies, so the form shows the invoice as it was stored.
    for (const create_invoice_response::Item &line : saved) {
        const Item item = orderLineOf(line);
        order->items.push_back(item);
        const int quantity = item.quantity.value_or(1);
        const double price = item.priceAtOrderTime.value_or(0);
        // The word "Item" stands in for a missing name in the field alone; the order's line stays
        // unnamed.
        appendLineFields(item.name.value_or(QStringLiteral("Item")), quantity, price,
                         NumberText::money(quantity * price));
    }
    updateCharges();
}
