#pragma once
// The counter bill: the table (or none), the cart filled from the cached menu, the bill's taxes and
// charges, discount, extra charge and loyalty reward, and the submission that commits the bill locally
// (outbox record, provisional order, invoice number) before anything else happens. Registered by an admin
// sign-in (or the staff shell) and removed at sign-out.
//
//   auto *bill = Get::find<ManualBillController>();
//   bill->setSelectedTable(table);              // a new bill for the table; loads the menu
//   bill->addItem(dish);                        // remembered or first variant
//   co_await bill->createManualBilling(false, {.directPrint = true});

#include "core/models/response_model/category/category_response.h"
#include "core/models/response_model/loyalty/loyalty_progress.h"
#include "core/models/response_model/loyalty/loyalty_reward.h"
#include "core/models/response_model/menu/menu_cart_item.h"
#include "core/models/response_model/payment/payment_gst_response.h"
#include "core/models/response_model/payment/payment_settings.h"
#include "core/models/response_model/table/table_response.h"
#include "core/models/response_model/user_order/user_menu_response.h"
#include "core/utils/repeating_timer.h"
#include "features/admin/manual_bill/controller/counter_bill_actions.h"
#include "features/admin/manual_bill/controller/counter_bill_cart.h"
#include "features/admin/manual_bill/controller/counter_bill_records.h"
#include "gui/kit/text_field_controller.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QProperty>
#include <memory>
#include <qcorotask.h>

class ApiService;
class HttpClient;

// What follows a submitted bill; at most one is set (none: the preview on a wide window, else printing).
struct CounterBillFollowUp {
    bool directPrint = false;
    bool sendWhatsApp = false;
    bool viewInvoice = false;
};

class ManualBillController : public QObject
{
    Q_OBJECT
public:
    using Charge = payment_settings::Charge;
    using CategoryCounts = QMap<QString, int>; // dish count by category identifier

    // `client` is the REST client of the loads (the application's when none).
    explicit ManualBillController(HttpClient *client = nullptr, QObject *parent = nullptr);
    ~ManualBillController() override;

    // Registry lifecycle: starts the table and payment-settings loads and attaches the field listeners.
    void onInit();

    // What follows a submitted bill (see counter_bill_actions.h); process-wide, set by the root.
    static void setActions(CounterBillActions actions);

    // The bill's form fields.
    TextFieldController customerNameController;
    TextFieldController customerMobileController;
    TextFieldController searchController;
    TextFieldController discountController;
    TextFieldController extraChargeNameController;
    TextFieldController extraChargeAmountController;

    // Observable state.
    bool isLoading() const { return _isLoading; }
    bool isSubmitting() const { return _isSubmitting; }
    QList<TableModel> tableList() const { return _tableList; }
    void setTableList(QList<TableModel> tables) { _tableList = std::move(tables); }
    std::optional<TableModel> selectedTable() const { return _selectedTable; }
    QList<FoodCategory> categoryList() const { return _categoryList; }
    QList<MenuItem> filteredMenuList() const { return _filteredMenuList; }
    QList<MenuItem> availableMenuList() const { return _availableMenuList; }
    CategoryCounts categoryItemCounts() const { return _categoryItemCounts; }
    int totalMenuCount() const { return _totalMenuCount; }
    QString selectedCategoryId() const { return _selectedCategoryId; }
    QString searchQuery() const { return _searchQuery; }
    QString customerMobile() const { return _customerMobile; }
    bool isFilterDrawerOpen() const { return _isFilterDrawerOpen; }
    void setFilterDrawerOpen(bool open) { _isFilterDrawerOpen = open; }
    double discountValue() const { return _discountValue; }
    QString discountType() const { return _discountType; }
    void setDiscountType(const QString &type);
    QString paymentMethod() const { return _paymentMethod; }
    bool isExtraChargeEnabled() const { return _isExtraChargeEnabled; }
    void setExtraChargeEnabled(bool enabled);
    QMap<QString, MenuVariants> activeVariants() const { return _activeVariants; }
    std::optional<LoyaltyProgress> posLoyaltyProgress() const { return _posLoyaltyProgress; }
    std::optional<LoyaltyReward> selectedPosReward() const { return _selectedPosReward; }
    bool isPosLoyaltyLoading() const { return _isPosLoyaltyLoading; }
    bool skipTableSelection() const { return _skipTableSelection; }
    QBindable<bool> bindableIsLoading() { return &_isLoading; }
    QBindable<QList<TableModel>> bindableTableList() { return &_tableList; }
    QBindable<QList<MenuItem>> bindableFilteredMenuList() { return &_filteredMenuList; }
    QBindable<bool> bindableSkipTableSelection() { return &_skipTableSelection; }

    // The complete menu as last loaded and whether the cache called it fresh.
    const QList<MenuItem> &completeMenu() const { return _completeMenu; }
    bool isMenuFresh() const { return _menuIsFresh; }

    // The cart, in the order its lines were added. Every change signals cartItemsChanged.
    const QList<CartMenuItem> &cartItems() const { return _cartItems; }
    void setCartItems(QList<CartMenuItem> items);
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
    const QList<Charge> &charges() const { return _billCharges; }
    void resetChargesToDefault();
    // Restores the saved charges only while the cart is empty.
    void applySavedCharges();
    void addCustomCharge(Charge charge);
    void updateCharge(qsizetype index, Charge charge);
    void removeCharge(qsizetype index);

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

    // A new bill: see the state it resets in the source.
    void clearCartAndSelection();
    // A counter menu screen claims the bill while it is shown. Its clean-up discards the bill only while
    // its claim is the latest, so the screen that replaced it keeps its table and cart.
    quint64 claimBill() { return ++_billClaims; }
    void releaseBill(quint64 claim);

    // Loading and filtering.
    QCoro::Task<void> getTableList();
    QCoro::Task<void> fetchPaymentSettings();
    QCoro::Task<void> getCategoryList();
    QCoro::Task<void> getMenuList();
    QCoro::Task<void> reloadMenuFromCache();
    void setSelectedTable(const TableModel &table);
    std::optional<TableModel> defaultTable() const;
    void selectCategory(const std::optional<QString> &categoryId);
    void onSearchChanged(const QString &text);
    void applyFilters();
    bool hasActiveFilters() const { return !_selectedCategoryId.value().isEmpty(); }
    QString selectedCategoryDisplayName() const;

    // Loyalty reward of the bill's customer.
    QCoro::Task<void> loadPosLoyalty(QString mobile);
    void togglePosReward(const LoyaltyReward &reward);
    void _resetPosLoyalty();
    // The skip-table switch, kept under "pos_skip_table_selection".
    void setSkipTableSelection(bool skip);

    // Submission. `closeScreen`: close the current screen after the bill when the window is narrow.
    using FollowUp = CounterBillFollowUp;
    QCoro::Task<void> createManualBilling(bool closeScreen = false, FollowUp followUp = {});
    QCoro::Task<void> onPrintBill();
    QCoro::Task<void> onSendToWhatsApp();
    QCoro::Task<void> onViewInvoice();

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
    struct Submitted {
        ManualBillingRequest request;
        CreateInvoicesResponse created;
    };
    static CounterBillActions &installedActions();
    CounterBillSnapshot snapshot() const;
    QCoro::Task<Submitted> _submitManualBilling(CounterBillSnapshot bill);
    QCoro::Task<void> followUp(Submitted submitted, CounterBillSnapshot bill, FollowUp choice);
    QCoro::Task<void> openPreviewOrPrint(CreateInvoicesResponse created);
    void _syncOrderCreationToOtherControllers(const QString &clientId);
    void applyPaymentSettings(const PaymentGstResponse &response);
    void setCompleteMenu(QList<MenuItem> items);
    QCoro::Task<void> refreshMenuFromServer();
    void _onMobileChangedForLoyalty(const QString &mobile);
    void mutateCart(const std::function<void(CounterBillCart::Lines &)> &change);

    std::unique_ptr<ApiService> _api;
    bool _isSubmitting = false;
    bool _categoriesPending = true;
    QList<CartMenuItem> _cartItems;
    QList<Charge> _billCharges;
    QList<MenuItem> _completeMenu;
    bool _menuIsFresh = false;
    quint64 _billClaims = 0;
    std::unique_ptr<RepeatingTimer> _loyaltyDebounce;
    QString _loyaltyMobile;

    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(ManualBillController, bool, _isLoading, true,
                                         &ManualBillController::isLoadingChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ManualBillController, QList<TableModel>, _tableList,
                               &ManualBillController::tableListChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ManualBillController, std::optional<TableModel>, _selectedTable,
                               &ManualBillController::selectedTableChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ManualBillController, QList<FoodCategory>, _categoryList,
                               &ManualBillController::categoryListChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ManualBillController, QList<MenuItem>, _filteredMenuList,
                               &ManualBillController::filteredMenuListChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ManualBillController, QList<MenuItem>, _availableMenuList,
                               &ManualBillController::availableMenuListChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ManualBillController, CategoryCounts, _categoryItemCounts,
                               &ManualBillController::categoryItemCountsChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(ManualBillController, int, _totalMenuCount, 0,
                                         &ManualBillController::totalMenuCountChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ManualBillController, QString, _selectedCategoryId,
                               &ManualBillController::selectedCategoryIdChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ManualBillController, QString, _searchQuery,
                               &ManualBillController::searchQueryChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ManualBillController, QString, _customerMobile,
                               &ManualBillController::customerMobileChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(ManualBillController, bool, _isFilterDrawerOpen, false,
                                         &ManualBillController::isFilterDrawerOpenChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(ManualBillController, double, _discountValue, 0,
                                         &ManualBillController::discountValueChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(ManualBillController, QString, _discountType,
                                         QStringLiteral("amount"), &ManualBillController::discountTypeChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(ManualBillController, QString, _paymentMethod,
                                         QStringLiteral("Cash"), &ManualBillController::paymentMethodChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(ManualBillController, bool, _isExtraChargeEnabled, false,
                                         &ManualBillController::isExtraChargeEnabledChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ManualBillController, CounterBillCart::RememberedVariants, _activeVariants,
                               &ManualBillController::activeVariantsChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ManualBillController, std::optional<LoyaltyProgress>, _posLoyaltyProgress,
                               &ManualBillController::posLoyaltyProgressChanged)
    Q_OBJECT_BINDABLE_PROPERTY(ManualBillController, std::optional<LoyaltyReward>, _selectedPosReward,
                               &ManualBillController::selectedPosRewardChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(ManualBillController, bool, _isPosLoyaltyLoading, false,
                                         &ManualBillController::isPosLoyaltyLoadingChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(ManualBillController, bool, _skipTableSelection, false,
                                         &ManualBillController::skipTableSelectionChanged)
};
