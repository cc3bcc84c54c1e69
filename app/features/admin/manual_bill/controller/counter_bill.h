#pragma once
// The counter bill as the counter's pages show and edit it: the table choices and the chosen table, the
// menu with its search and category filters, the cart, the bill's charges, discount, extra charge and
// loyalty reward, the form fields, and the totals computed from them. It holds no I/O: the loads, the
// loyalty lookup and the submission belong to ManualBillController, which owns one CounterBill and writes
// what it loads into it. Parts of the counter's pages take a CounterBill& and read or edit it directly.
//
//   CounterBill &bill = controller.bill();
//   bill.addItem(dish);                              // remembered or first variant
//   connect(&bill, &CounterBill::cartItemsChanged, this, &CartPanel::follow);
//   label->setText(BillSummaryText::rupees(bill.grandTotal()));

#include "core/models/response_model/category/category_response.h"
#include "core/models/response_model/loyalty/loyalty_progress.h"
#include "core/models/response_model/loyalty/loyalty_reward.h"
#include "core/models/response_model/menu/menu_cart_item.h"
#include "core/models/response_model/payment/payment_settings.h"
#include "core/models/response_model/table/table_response.h"
#include "core/models/response_model/user_order/user_menu_response.h"
#include "features/admin/manual_bill/controller/counter_bill_cart.h"
#include "features/admin/manual_bill/controller/counter_bill_records.h"
#include "gui/kit/text_field_controller.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QProperty>
#include <functional>

class CounterBill : public QObject
{
    Q_OBJECT
public:
    using Charge = payment_settings::Charge;
    using CategoryCounts = QMap<QString, int>; // dish count by category identifier

    explicit CounterBill(QObject *parent = nullptr);

    // The bill's form fields. Typing in the discount and the mobile number updates discountValue and
    // customerMobile; typing in the extra charge signals extraChargeChanged.
    TextFieldController customerNameController;
    TextFieldController customerMobileController;
    TextFieldController searchController;
    TextFieldController discountController;
    TextFieldController extraChargeNameController;
    TextFieldController extraChargeAmountController;

    // The tables to choose from and the bill's table.
    bool isLoading() const { return _isLoading; }
    void setLoading(bool loading) { _isLoading = loading; }
    QList<TableModel> tableList() const { return _tableList; }
    void setTableList(QList<TableModel> tables) { _tableList = std::move(tables); }
    std::optional<TableModel> selectedTable() const { return _selectedTable; }
    void setSelectedTable(std::optional<TableModel> table) { _selectedTable = std::move(table); }
    // The first of the tables, the one the skip-table switch opens.
    std::optional<TableModel> defaultTable() const;
    bool skipTableSelection() const { return _skipTableSelection; }
    void setSkipTableSelection(bool skip) { _skipTableSelection = skip; }
    QBindable<bool> bindableIsLoading() { return &_isLoading; }
    QBindable<QList<TableModel>> bindableTableList() { return &_tableList; }
    QBindable<bool> bindableSkipTableSelection() { return &_skipTableSelection; }

    // The menu: the complete one as last loaded, the available dishes, and those the filters let through.
    const QList<MenuItem> &completeMenu() const { return _completeMenu; }
    bool isMenuFresh() const { return _menuIsFresh; }
    void setCompleteMenu(QList<MenuItem> items, bool fresh);
    QList<FoodCategory> categoryList() const { return _categoryList; }
    void setCategoryList(QList<FoodCategory> categories) { _categoryList = std::move(categories); }
    QList<MenuItem> filteredMenuList() const { return _filteredMenuList; }
    QList<MenuItem> availableMenuList() const { return _availableMenuList; }
    CategoryCounts categoryItemCounts() const { return _categoryItemCounts; }
    int totalMenuCount() const { return _totalMenuCount; }
    QString selectedCategoryId() const { return _selectedCategoryId; }
    QString searchQuery() const { return _searchQuery; }
    bool isFilterDrawerOpen() const { return _isFilterDrawerOpen; }
    void setFilterDrawerOpen(bool open) { _isFilterDrawerOpen = open; }
    QBindable<QList<MenuItem>> bindableFilteredMenuList() { return &_filteredMenuList; }
    // The same category again shows every category.
    void selectCategory(const std::optional<QString> &categoryId);
    void onSearchChanged(const QString &text);
    void applyFilters();
    bool hasActiveFilters() const { return !_selectedCategoryId.value().isEmpty(); }
    QString selectedCategoryDisplayName() const;

    // The cart, in the order its lines were added. Every change signals cartItemsChanged.
    const QList<CartMenuItem> &cartItems() const { return _cartItems; }
    void setCartItems(QList<CartMenuItem> items);
    QMap<QString, MenuVariants> activeVariants() const { return _activeVariants; }
    // A dish whose variant has no price (or that has no variant) is refused with a message.
    void addItem(const MenuItem &item, const std::optional<MenuVariants> &variant = std::nullopt);
    void addOrIncrementVariant(const MenuItem &item, const MenuVariants &variant);
    void setActiveVariant(const MenuItem &item, const MenuVariants &variant);
    void decreaseItem(const MenuItem &item);
    void incrementCartItem(const CartMenuItem &line);
    void decrementCartItem(const CartMenuItem &line);
    // A line that never merges. A quantity below 1 adds nothing.
    void addCustomItem(const QString &name, int quantity, const QString &variantLabel, double price);

    // The bill's taxes and charges; edits never reach the saved payment settings.
    const QList<Charge> &billCharges() const { return _billCharges; }
    // Replaces every charge (the restaurant's saved ones).
    void setCharges(QList<Charge> charges);
    void addCustomCharge(Charge charge);
    void updateCharge(qsizetype index, Charge charge);
    void removeCharge(qsizetype index);

    // Discount, extra charge, payment method, customer.
    double discountValue() const { return _discountValue; }
    QString discountType() const { return _discountType; }
    void setDiscountType(const QString &type);
    bool isExtraChargeEnabled() const { return _isExtraChargeEnabled; }
    void setExtraChargeEnabled(bool enabled);
    QString paymentMethod() const { return _paymentMethod; }
    QString customerMobile() const { return _customerMobile; }

    // The loyalty programme's answer for the customer and the reward applied to the bill.
    std::optional<LoyaltyProgress> posLoyaltyProgress() const { return _posLoyaltyProgress; }
    void setPosLoyaltyProgress(std::optional<LoyaltyProgress> progress);
    bool isPosLoyaltyLoading() const { return _isPosLoyaltyLoading; }
    void setPosLoyaltyLoading(bool loading) { _isPosLoyaltyLoading = loading; }
    std::optional<LoyaltyReward> selectedPosReward() const { return _selectedPosReward; }
    // Applies the reward, or removes it when it is the applied one.
    void togglePosReward(const LoyaltyReward &reward);
    // Removes the applied reward, if any.
    void dropPosReward();
    // Forgets the customer's progress and reward.
    void clearPosLoyalty();

    // Totals, recomputed on every read.
    double itemTotal() const;
    double taxTotal() const;
    double extraChargeAmount() const;
    QString extraChargeName() const;
    // The discount in rupees, never more than the bill before it.
    double calculatedDiscount() const;
    double loyaltyDiscount() const;
    double grandTotal() const;
    int totalAmount() const;
    // The bill as it stands, for the submission.
    CounterBillSnapshot snapshot() const;

    // A new bill: empties the cart, the customer, the discount, the extra charge, the table, the remembered
    // variants, the search and the category; the charges stay.
    void clear();
    // After a submission: empties the cart and the customer's fields.
    void clearCartAndCustomer();

    // Calls `onChange` whenever the bill's amounts may have moved, for as long as `context` lives.
    void whenAmountsChange(QObject *context, const std::function<void()> &onChange);

Q_SIGNALS:
    void isLoadingChanged();
    void tableListChanged();
    void selectedTableChanged();
    void categoryListChanged();
    void filteredMenuListChanged();
    void availableMenuListChanged();
    void categoryItemCountsChanged();
    void totalMenuCountChanged();
    void selectedCategoryIdChanged();
    void searchQueryChanged();
    void customerMobileChanged();
    void isFilterDrawerOpenChanged();
    void discountValueChanged();
    void discountTypeChanged();
    void paymentMethodChanged();
    void isExtraChargeEnabledChanged();
    void activeVariantsChanged();
    void posLoyaltyProgressChanged();
    void selectedPosRewardChanged();
    void isPosLoyaltyLoadingChanged();
    void skipTableSelectionChanged();
    void cartItemsChanged();
    void billChargesChanged();
    void extraChargeChanged(); // its label or amount was typed

private:
    void mutateCart(const std::function<void(CounterBillCart::Lines &)> &change);

    QList<CartMenuItem> _cartItems;
    QList<Charge> _billCharges;
    QList<MenuItem> _completeMenu;
    bool _menuIsFresh = false;

    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(CounterBill, bool, _isLoading, true, &CounterBill::isLoadingChanged)
    Q_OBJECT_BINDABLE_PROPERTY(CounterBill, QList<TableModel>, _tableList, &CounterBill::tableListChanged)
    Q_OBJECT_BINDABLE_PROPERTY(CounterBill, std::optional<TableModel>, _selectedTable,
                               &CounterBill::selectedTableChanged)
    Q_OBJECT_BINDABLE_PROPERTY(CounterBill, QList<FoodCategory>, _categoryList,
                               &CounterBill::categoryListChanged)
    Q_OBJECT_BINDABLE_PROPERTY(CounterBill, QList<MenuItem>, _filteredMenuList,
                               &CounterBill::filteredMenuListChanged)
    Q_OBJECT_BINDABLE_PROPERTY(CounterBill, QList<MenuItem>, _availableMenuList,
                               &CounterBill::availableMenuListChanged)
    Q_OBJECT_BINDABLE_PROPERTY(CounterBill, CategoryCounts, _categoryItemCounts,
                               &CounterBill::categoryItemCountsChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(CounterBill, int, _totalMenuCount, 0,
                                         &CounterBill::totalMenuCountChanged)
    Q_OBJECT_BINDABLE_PROPERTY(CounterBill, QString, _selectedCategoryId,
                               &CounterBill::selectedCategoryIdChanged)
    Q_OBJECT_BINDABLE_PROPERTY(CounterBill, QString, _searchQuery, &CounterBill::searchQueryChanged)
    Q_OBJECT_BINDABLE_PROPERTY(CounterBill, QString, _customerMobile, &CounterBill::customerMobileChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(CounterBill, bool, _isFilterDrawerOpen, false,
                                         &CounterBill::isFilterDrawerOpenChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(CounterBill, double, _discountValue, 0,
                                         &CounterBill::discountValueChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(CounterBill, QString, _discountType, QStringLiteral("amount"),
                                         &CounterBill::discountTypeChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(CounterBill, QString, _paymentMethod, QStringLiteral("Cash"),
                                         &CounterBill::paymentMethodChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(CounterBill, bool, _isExtraChargeEnabled, false,
                                         &CounterBill::isExtraChargeEnabledChanged)
    Q_OBJECT_BINDABLE_PROPERTY(CounterBill, CounterBillCart::RememberedVariants, _activeVariants,
                               &CounterBill::activeVariantsChanged)
    Q_OBJECT_BINDABLE_PROPERTY(CounterBill, std::optional<LoyaltyProgress>, _posLoyaltyProgress,
                               &CounterBill::posLoyaltyProgressChanged)
    Q_OBJECT_BINDABLE_PROPERTY(CounterBill, std::optional<LoyaltyReward>, _selectedPosReward,
                               &CounterBill::selectedPosRewardChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(CounterBill, bool, _isPosLoyaltyLoading, false,
                                         &CounterBill::isPosLoyaltyLoadingChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(CounterBill, bool, _skipTableSelection, false,
                                         &CounterBill::skipTableSelectionChanged)
};
