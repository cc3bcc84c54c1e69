#pragma once
// The tax-invoice form as its pages show and edit it: the order being invoiced, the customer and table
// fields, one set of fields per item line, the table charge, the discount and its type, the payment method,
// the menu to add lines from with its search, the order's loyalty reward, whether the invoice is being or
// has been created, and the totals computed from all of it. It holds no I/O: AdminInvoiceController owns
// one InvoiceFormState, writes what it loads and creates into it, and runs the requests. The pages' parts
// take an InvoiceFormState& and read or edit it directly.
//
//   InvoiceFormState &form = controller.form();
//   form.incrementQty(0);
//   connect(&form, &InvoiceFormState::chargesVersionChanged, this, &ChargesCard::refresh);
//   label->setText(NumberText::money(form.grandTotal()));

#include "core/models/response_model/admin_order/admin_order_response.h"
#include "core/models/response_model/admin_order/create_invoice_response.h"
#include "core/models/response_model/loyalty/order_loyalty.h"
#include "core/models/response_model/menu/common_menu_res.h"
#include "core/models/response_model/payment/payment_settings.h"
#include "gui/kit/text_field_controller.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QProperty>
#include <memory>
#include <optional>

// The named extras of InvoiceFormState::addItem: the menu item the line is for, and its quantity.
struct AddInvoiceItemOptions {
    std::optional<QString> menuItemId;
    int quantity = 1;
};

class InvoiceFormState : public QObject
{
    Q_OBJECT
public:
    using Item = admin_order_response::Item;
    using Charge = payment_settings::Charge;

    explicit InvoiceFormState(QObject *parent = nullptr);
    ~InvoiceFormState() override;

    // The order being invoiced, shared with whoever opened the form: the form edits its item list in place
    // and the controller writes its invoice identifier once one is created.
    std::shared_ptr<AdminOrder> order;
    void setOrder(AdminOrder value) { order = std::make_shared<AdminOrder>(std::move(value)); }
    void setOrder(std::shared_ptr<AdminOrder> shared) { order = std::move(shared); }

    // Form fields.
    TextFieldController customerNameController;
    TextFieldController customerMobileController;
    TextFieldController tableNumberController;
    TextFieldController tableChargeController;
    TextFieldController discountController;
    // One field of each list per item line, in the order of the order's items; the four lists have the same
    // length. The form owns them.
    QList<TextFieldController *> itemNameControllers;
    QList<TextFieldController *> itemQtyControllers;
    QList<TextFieldController *> itemPriceControllers;
    QList<TextFieldController *> itemTotalControllers;

    // Observable state.
    QString discountType() const { return _discountType; }
    void setDiscountType(const QString &type);
    QString selectedPaymentMethod() const { return _selectedPaymentMethod; }
    void setSelectedPaymentMethod(const QString &method) { _selectedPaymentMethod = method; }
    QList<CreateInvoicesResponse> createdInvoices() const { return _createdInvoices; }
    void addCreatedInvoice(const CreateInvoicesResponse &created);
    bool isCreatingInvoice() const { return _isCreatingInvoice; }
    void setCreatingInvoice(bool creating) { _isCreatingInvoice = creating; }
    bool isInvoiceCreated() const { return _isInvoiceCreated; }
    void setInvoiceCreated(bool created) { _isInvoiceCreated = created; }
    std::optional<QDateTime> invoiceDate() const { return _invoiceDate; }
    void setInvoiceDate(std::optional<QDateTime> date) { _invoiceDate = std::move(date); }
    int chargesVersion() const { return _chargesVersion; }
    QList<MenuItem> menuList() const { return _menuList; }
    void setMenuList(QList<MenuItem> items) { _menuList = std::move(items); }
    QList<MenuItem> filteredMenuList() const { return _filteredMenuList; }
    bool isMenuLoading() const { return _isMenuLoading; }
    void setMenuLoading(bool loading) { _isMenuLoading = loading; }
    QString menuSearchQuery() const { return _menuSearchQuery; }
    std::optional<OrderLoyalty> orderLoyalty() const { return _orderLoyalty; }
    // Keeps the order's loyalty state as the backend answered it; the totals follow.
    void setOrderLoyalty(std::optional<OrderLoyalty> loyalty);
    bool isLoyaltyBusy() const { return _isLoyaltyBusy; }
    void setLoyaltyBusy(bool busy) { _isLoyaltyBusy = busy; }
    QBindable<int> bindableChargesVersion() { return &_chargesVersion; }
    QBindable<bool> bindableIsCreatingInvoice() { return &_isCreatingInvoice; }
    QBindable<bool> bindableIsInvoiceCreated() { return &_isInvoiceCreated; }
    QBindable<QString> bindableSelectedPaymentMethod() { return &_selectedPaymentMethod; }
    QBindable<QString> bindableDiscountType() { return &_discountType; }
    QBindable<std::optional<OrderLoyalty>> bindableOrderLoyalty() { return &_orderLoyalty; }
    QBindable<bool> bindableIsLoyaltyBusy() { return &_isLoyaltyBusy; }
    QBindable<QList<MenuItem>> bindableMenuList() { return &_menuList; }
    QBindable<QList<MenuItem>> bindableFilteredMenuList() { return &_filteredMenuList; }
    QBindable<bool> bindableIsMenuLoading() { return &_isMenuLoading; }

    // Fills the fields and the item lines from the order (repeated lines merged, every line at least one
    // unit); nothing without an order.
    void fillFromOrder();
    static QList<Item> _mergeDuplicateItems(const QList<Item> &items);
    // Replaces the item lines with the lines an invoice was saved with.
    void takeSavedLines(const QList<create_invoice_response::Item> &saved);

    // The dishes on offer (switched-off ones left out) whose name or category holds the trimmed query.
    void filterMenu(const QString &query);

    // Item lines, by position from 0; an index outside the lines does nothing. A menu item added again (same
    // name, variant and price) raises the quantity of its line instead of adding a second one.
    using AddItemOptions = AddInvoiceItemOptions;
    void addItem(const QString &name, const QString &variantLabel, double price, AddItemOptions options = {});
    // A dish of the menu in one of its portions, as addItem adds it. A portion without a billable price is
    // refused with the counter's message; false then.
    bool addMenuDish(const MenuItem &item, const QString &variantLabel, std::optional<double> price);
    void removeItem(qsizetype index);
    void incrementQty(qsizetype index);
    void decrementQty(qsizetype index);
    void updateItemTotal(qsizetype index);
    // Tells every part that shows an amount or a line to show them afresh.
    void updateCharges();
    // Deletes the item lines' fields (the order's lines stay).
    void releaseLineFields();

    // Totals, computed afresh on every read.
    double subTotal() const;
    double calculateChargeAmount(const Charge &charge) const;
    // The active taxes and charges of the restaurant's payment settings, in their order.
    QList<Charge> activeCharges() const;
    // The sub-total plus every active charge.
    double chargedAmount() const;
    double tableCharge() const;
    // The discount in rupees: a percentage is taken of the charged amount plus the table charge.
    double discountAmount() const;
    double loyaltyDiscount() const;
    // Never below 0.
    double grandTotal() const;

Q_SIGNALS:
    void discountTypeChanged();
    void selectedPaymentMethodChanged();
    void createdInvoicesChanged();
    void isCreatingInvoiceChanged();
    void isInvoiceCreatedChanged();
    void invoiceDateChanged();
    void chargesVersionChanged();
    void menuListChanged();
    void filteredMenuListChanged();
    void isMenuLoadingChanged();
    void menuSearchQueryChanged();
    void orderLoyaltyChanged();
    void isLoyaltyBusyChanged();

private:
    void appendLineFields(const QString &name, int quantity, double price, const QString &total);
    void setLineQuantity(qsizetype index, int quantity);

    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(InvoiceFormState, QString, _discountType, QStringLiteral("amount"),
                                         &InvoiceFormState::discountTypeChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(InvoiceFormState, QString, _selectedPaymentMethod,
                                         QStringLiteral("UPI"),
                                         &InvoiceFormState::selectedPaymentMethodChanged)
    Q_OBJECT_BINDABLE_PROPERTY(InvoiceFormState, QList<CreateInvoicesResponse>, _createdInvoices,
                               &InvoiceFormState::createdInvoicesChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(InvoiceFormState, bool, _isCreatingInvoice, false,
                                         &InvoiceFormState::isCreatingInvoiceChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(InvoiceFormState, bool, _isInvoiceCreated, false,
                                         &InvoiceFormState::isInvoiceCreatedChanged)
    Q_OBJECT_BINDABLE_PROPERTY(InvoiceFormState, std::optional<QDateTime>, _invoiceDate,
                               &InvoiceFormState::invoiceDateChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(InvoiceFormState, int, _chargesVersion, 0,
                                         &InvoiceFormState::chargesVersionChanged)
    Q_OBJECT_BINDABLE_PROPERTY(InvoiceFormState, QList<MenuItem>, _menuList,
                               &InvoiceFormState::menuListChanged)
    Q_OBJECT_BINDABLE_PROPERTY(InvoiceFormState, QList<MenuItem>, _filteredMenuList,
                               &InvoiceFormState::filteredMenuListChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(InvoiceFormState, bool, _isMenuLoading, false,
                                         &InvoiceFormState::isMenuLoadingChanged)
    Q_OBJECT_BINDABLE_PROPERTY(InvoiceFormState, QString, _menuSearchQuery,
                               &InvoiceFormState::menuSearchQueryChanged)
    Q_OBJECT_BINDABLE_PROPERTY(InvoiceFormState, std::optional<OrderLoyalty>, _orderLoyalty,
                               &InvoiceFormState::orderLoyaltyChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(InvoiceFormState, bool, _isLoyaltyBusy, false,
                                         &InvoiceFormState::isLoyaltyBusyChanged)
};
