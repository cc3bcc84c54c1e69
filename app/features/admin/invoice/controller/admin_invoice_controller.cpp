#include "features/admin/invoice/controller/admin_invoice_controller.h"

#include "app_services/menu_cache.h"
#include "core/utils/number_text.h"
#include "core/utils/string_extensions.h"
#include "platform/dev_log.h"
#include "platform/exception_text.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"

#include <QHash>
#include <QPointer>
#include <algorithm>

namespace
{

// The display name of a line: its menu item's name, else its own, else empty.
QString lineName(const AdminInvoiceController::Item &item)
{
    if (item.menuItemId && item.menuItemId->name)
        return *item.menuItemId->name;
    return item.name.value_or(QString());
}

QString textOrNull(const std::optional<QString> &text)
{
    return text ? *text : QStringLiteral("null");
}

QString mergeKey(const AdminInvoiceController::Item &item)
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
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

double typedNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

QString customerName(const std::optional<UserInfo> &user)
{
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
    for (const auto &charge : order.charges->appliedCharges) {
        const QString name = charge.name.value_or(QString());
        if (name.contains(QStringLiteral("service"), Qt::CaseInsensitive))
            continue;
        if (name.contains(QStringLiteral("table"), Qt::CaseInsensitive))
            amount = charge.amount.value_or(0);
    }
    return amount;
}

} // namespace

AdminInvoiceController::AdminInvoiceController(HttpClient *client, QObject *parent)
    : QObject(parent), _api(std::make_unique<ApiService>(client ? *client : DioClient::instance().dio()))
{
}

AdminInvoiceController::~AdminInvoiceController() = default;

void AdminInvoiceController::onInit()
{
    const QVariant argument = Navigator::instance().arguments();
    if (argument.canConvert<std::shared_ptr<AdminOrder>>())
        setOrder(argument.value<std::shared_ptr<AdminOrder>>());
    else if (argument.canConvert<AdminOrder>())
        setOrder(argument.value<AdminOrder>());
    if (order) {
        _isInvoiceCreated = !order->invoiceId.value_or(QString()).isEmpty();
        initControllers();
    }
    GuardedZone::spawn(fetchMenuList());
}

void AdminInvoiceController::onClose()
{
    releaseLineFields();
}

void AdminInvoiceController::releaseLineFields()
{
    for (auto *list :
         {&itemNameControllers, &itemQtyControllers, &itemPriceControllers, &itemTotalControllers}) {
        qDeleteAll(*list);
        list->clear();
    }
}

void AdminInvoiceController::initControllers()
{
    if (!order)
        return;
    customerNameController.setText(customerName(order->user));
    customerMobileController.setText(order->user ? order->user->mobile.value_or(QString()) : QString());
    const QString table = order->tableId ? order->tableId->tableNumber.value_or(QString()) : QString();
    tableNumberController.setText(table.isEmpty() ? QStringLiteral("T01")
                                                  : CustomStringCase::capitalizeFirstLetter(table));

    order->items = _mergeDuplicateItems(order->items);
    releaseLineFields();
    for (Item &item : order->items) {
        // Every invoice line bills at least one unit.
        const int quantity = std::max(1, item.quantity.value_or(1));
        item.quantity = quantity;
        const double price = item.priceAtOrderTime.value_or(0);
        appendLineFields(lineName(item), quantity, price, NumberText::plain(quantity * price));
    }
    tableChargeController.setText(NumberText::plain(tableChargeOf(*order)));
    const auto discount = order->charges ? order->charges->discount : std::nullopt;
    discountController.setText(NumberText::plain(discount.value_or(0)));
    updateCharges();
    GuardedZone::spawn(loadOrderLoyalty());
}

QList<AdminInvoiceController::Item> AdminInvoiceController::_mergeDuplicateItems(const QList<Item> &items)
{
    QList<Item> merged;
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
        Item combined;
        combined.menuItemId = kept.menuItemId;
        combined.name = kept.name;
        combined.variantLabel = kept.variantLabel;
        combined.priceAtOrderTime = kept.priceAtOrderTime;
        combined.quantity = std::max(1, kept.quantity.value_or(0) + item.quantity.value_or(0));
        kept = combined;
    }
    return merged;
}

// --- menu -------------------------------------------------------------------------------------------------

QCoro::Task<void> AdminInvoiceController::fetchMenuList()
{
    if (!_menuList.value().isEmpty())
        co_return;
    QPointer<AdminInvoiceController> self(this);
    _isMenuLoading = true;
    try {
        MenuLoad menu = co_await MenuCache::instance().load();
        if (!self)
            co_return;
        _menuList = std::move(menu.items);
        filterMenu(_menuSearchQuery);
    } catch (...) {
        devLog(QStringLiteral("Error fetching menu list in invoice controller: ") +
               exceptionText(std::current_exception()));
    }
    if (self)
        _isMenuLoading = false;
}

// A dish switched off is not offered, as at the counter (a missing flag counts as on).
void AdminInvoiceController::filterMenu(const QString &query)
{
    _menuSearchQuery = query;
    const QString needle = query.trimmed().toLower();
    QList<MenuItem> found;
    for (const MenuItem &item : _menuList.value()) {
        if (item.isAvailable == false)
            continue;
        const QString category =
            item.categoryId ? item.categoryId->name.value_or(QString()).toLower() : QString();
        if (needle.isEmpty() || item.name.value_or(QString()).toLower().contains(needle) ||
            category.contains(needle))
            found.push_back(item);
    }
    _filteredMenuList = found;
}

// --- item lines -------------------------------------------------------------------------------------------

void AdminInvoiceController::appendLineFields(const QString &name, int quantity, double price,
                                              const QString &total)
{
    const auto field = [this](const QString &text) {
        auto *controller = new TextFieldController(this);
        controller->setText(text);
        return controller;
    };
    itemNameControllers.push_back(field(name));
    itemQtyControllers.push_back(field(QString::number(quantity)));
    itemPriceControllers.push_back(field(NumberText::plain(price)));
    itemTotalControllers.push_back(field(total));
}

void AdminInvoiceController::addItem(const QString &name, const QString &variantLabel, double price,
                                     AddItemOptions options)
{
    if (!order)
        order = std::make_shared<AdminOrder>();
    const int quantity = std::max(1, options.quantity);
    Item line;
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
        for (qsizetype i = 0; i < order->items.size() && i < itemQtyControllers.size(); ++i) {
            const Item &listed = order->items.at(i);
            if (!listed.isLoyaltyReward && mergeKey(listed) == key) {
                setLineQuantity(i, typedQuantity(itemQtyControllers[i]->text(), 1) + quantity);
                return;
            }
        }
    }
    order->items.push_back(line);
    appendLineFields(name, quantity, price, NumberText::money(quantity * price));
    updateCharges();
}

void AdminInvoiceController::removeItem(qsizetype index)
{
    if (index < 0 || index >= itemQtyControllers.size())
        return;
    for (auto *list :
         {&itemNameControllers, &itemQtyControllers, &itemPriceControllers, &itemTotalControllers})
        delete list->takeAt(index);
    if (order && index < order->items.size())
        order->items.removeAt(index);
    updateCharges();
}

void AdminInvoiceController::setLineQuantity(qsizetype index, int quantity)
{
    itemQtyControllers[index]->setText(QString::number(quantity));
    if (order && index < order->items.size())
        order->items[index].quantity = quantity;
    updateItemTotal(index);
}

void AdminInvoiceController::incrementQty(qsizetype index)
{
    if (index < 0 || index >= itemQtyControllers.size())
        return;
    setLineQuantity(index, typedQuantity(itemQtyControllers[index]->text(), 1) + 1);
}

void AdminInvoiceController::decrementQty(qsizetype index)
{
    if (index < 0 || index >= itemQtyControllers.size())
        return;
    const int quantity = typedQuantity(itemQtyControllers[index]->text(), 1);
    if (quantity < 2)
        removeItem(index);
    else
        setLineQuantity(index, quantity - 1);
}

void AdminInvoiceController::updateItemTotal(qsizetype index)
{
    if (index < 0 || index >= itemQtyControllers.size())
        return;
    const double quantity = typedNumber(itemQtyControllers[index]->text());
    const double price = typedNumber(itemPriceControllers[index]->text());
    itemTotalControllers[index]->setText(NumberText::money(quantity * price));
    updateCharges();
}

void AdminInvoiceController::updateCharges()
{
    _chargesVersion = _chargesVersion + 1;
}

void AdminInvoiceController::setDiscountType(const QString &type)
{
    _discountType = type;
    updateCharges();
}
