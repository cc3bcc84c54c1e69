#pragma once
// The counter bill's controller: it owns the bill (CounterBill: table, menu, cart, charges, discount, extra
// charge, loyalty reward, totals) and its three jobs: loading what the bill chooses from (tables, payment
// settings, categories, menu: CounterBillLoading), the customer's loyalty lookup (CounterBillLoyalty) and
// the submission that commits the bill locally before anything else happens (CounterBillSubmission).
// Registered by an admin sign-in (or the staff shell) and removed at sign-out. The members below forward
// to the bill or to the job they belong to.
//
//   auto *bill = Get::find<ManualBillController>();
//   bill->setSelectedTable(table);              // a new bill for the table; loads the menu
//   bill->addItem(dish);                        // remembered or first variant
//   co_await bill->createManualBilling(false, {.directPrint = true});

#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/controller/counter_bill_commands.h"
#include "features/admin/manual_bill/controller/counter_bill_loading.h"
#include "features/admin/manual_bill/controller/counter_bill_loyalty.h"
#include "features/admin/manual_bill/controller/counter_bill_submission.h"

#include <QObject>
#include <memory>
#include <qcorotask.h>

class ApiService;
class HttpClient;

class ManualBillController : public QObject
{
    Q_OBJECT
    // First, so that the field references below are bound to a bill that exists.
    CounterBill *const _bill;

public:
    using Charge = payment_settings::Charge;
    using CategoryCounts = CounterBill::CategoryCounts;

    // `client` is the REST client of the loads (the application's when none).
    explicit ManualBillController(HttpClient *client = nullptr, QObject *parent = nullptr);
    ~ManualBillController() override;

    // Registry lifecycle: starts the table and payment-settings loads and attaches the loyalty lookup.
    void onInit();

    // What follows a submitted bill (see counter_bill_actions.h); process-wide, set by the root.
    static void setActions(CounterBillActions actions)
    {
        CounterBillSubmission::setActions(std::move(actions));
    }

    // The bill the counter's pages show and edit, and what their parts ask of this controller.
    CounterBill &bill() { return *_bill; }
    CounterBillCommands commands();

    // The bill's form fields.
    TextFieldController &customerNameController;
    TextFieldController &customerMobileController;
    TextFieldController &searchController;
    TextFieldController &discountController;
    TextFieldController &extraChargeNameController;
    TextFieldController &extraChargeAmountController;

    // Observable state, kept by the bill.
    bool isLoading() const { return _bill->isLoading(); }
    bool isSubmitting() const { return _submission->isSubmitting(); }
    QList<TableModel> tableList() const { return _bill->tableList(); }
    void setTableList(QList<TableModel> tables) { _bill->setTableList(std::move(tables)); }
    std::optional<TableModel> selectedTable() const { return _bill->selectedTable(); }
    QList<FoodCategory> categoryList() const { return _bill->categoryList(); }
    QList<MenuItem> filteredMenuList() const { return _bill->filteredMenuList(); }
    QList<MenuItem> availableMenuList() const { return _bill->availableMenuList(); }
    CategoryCounts categoryItemCounts() const { return _bill->categoryItemCounts(); }
    int totalMenuCount() const { return _bill->totalMenuCount(); }
    QString selectedCategoryId() const { return _bill->selectedCategoryId(); }
    QString searchQuery() const { return _bill->searchQuery(); }
    QString customerMobile() const { return _bill->customerMobile(); }
    bool isFilterDrawerOpen() const { return _bill->isFilterDrawerOpen(); }
    void setFilterDrawerOpen(bool open) { _bill->setFilterDrawerOpen(open); }
    double discountValue() const { return _bill->discountValue(); }
    QString discountType() const { return _bill->discountType(); }
    void setDiscountType(const QString &type) { _bill->setDiscountType(type); }
    QString paymentMethod() const { return _bill->paymentMethod(); }
    bool isExtraChargeEnabled() const { return _bill->isExtraChargeEnabled(); }
    void setExtraChargeEnabled(bool enabled) { _bill->setExtraChargeEnabled(enabled); }
    QMap<QString, MenuVariants> activeVariants() const { return _bill->activeVariants(); }
    std::optional<LoyaltyProgress> posLoyaltyProgress() const { return _bill->posLoyaltyProgress(); }
    std::optional<LoyaltyReward> selectedPosReward() const { return _bill->selectedPosReward(); }
    bool isPosLoyaltyLoading() const { return _bill->isPosLoyaltyLoading(); }
    bool skipTableSelection() const { return _bill->skipTableSelection(); }
    QBindable<bool> bindableIsLoading() { return _bill->bindableIsLoading(); }
    QBindable<QList<TableModel>> bindableTableList() { return _bill->bindableTableList(); }
    QBindable<QList<MenuItem>> bindableFilteredMenuList() { return _bill->bindableFilteredMenuList(); }
    QBindable<bool> bindableSkipTableSelection() { return _bill->bindableSkipTableSelection(); }

    // The complete menu as last loaded and whether the cache called it fresh.
    const QList<MenuItem> &completeMenu() const { return _bill->completeMenu(); }
    bool isMenuFresh() const { return _bill->isMenuFresh(); }

    // The cart (see CounterBill).
    const QList<CartMenuItem> &cartItems() const { return _bill->cartItems(); }
    void setCartItems(QList<CartMenuItem> items) { _bill->setCartItems(std::move(items)); }
    void addItem(const MenuItem &item, const std::optional<MenuVariants> &variant = std::nullopt)
    {
        _bill->addItem(item, variant);
    }
    void addOrIncrementVariant(const MenuItem &item, const MenuVariants &variant)
    {
        _bill->addOrIncrementVariant(item, variant);
    }
    void setActiveVariant(const MenuItem &item, const MenuVariants &variant)
    {
        _bill->setActiveVariant(item, variant);
    }
    void decreaseItem(const MenuItem &item) { _bill->decreaseItem(item); }
    void incrementCartItem(const CartMenuItem &line) { _bill->incrementCartItem(line); }
    void decrementCartItem(const CartMenuItem &line) { _bill->decrementCartItem(line); }
    void addCustomItem(const QString &name, int quantity, const QString &variantLabel, double price)
    {
        _bill->addCustomItem(name, quantity, variantLabel, price);
    }

    // The bill's taxes and charges; edits never reach the saved payment settings.
    const QList<Charge> &billCharges() const { return _bill->billCharges(); }
    const QList<Charge> &charges() const { return _bill->billCharges(); }
    void resetChargesToDefault();
    // Restores the saved charges only while the cart is empty.
    void applySavedCharges();
    void addCustomCharge(Charge charge) { _bill->addCustomCharge(std::move(charge)); }
    void updateCharge(qsizetype index, Charge charge) { _bill->updateCharge(index, std::move(charge)); }
    void removeCharge(qsizetype index) { _bill->removeCharge(index); }

    // Totals, recomputed on every read.
    double itemTotal() const { return _bill->itemTotal(); }
    double taxTotal() const { return _bill->taxTotal(); }
    double extraChargeAmount() const { return _bill->extraChargeAmount(); }
    QString extraChargeName() const { return _bill->extraChargeName(); }
    double calculatedDiscount() const { return _bill->calculatedDiscount(); }
    double loyaltyDiscount() const { return _bill->loyaltyDiscount(); }
    double grandTotal() const { return _bill->grandTotal(); }
    int totalAmount() const { return _bill->totalAmount(); }

    // A new bill (see CounterBill::clear), with the restaurant's default charges.
    void clearCartAndSelection();
    // A counter menu screen claims the bill while it is shown. Its clean-up discards the bill only while
    // its claim is the latest, so the screen that replaced it keeps its table and cart.
    quint64 claimBill()
    {
        ++_openMenus;
        return ++_billClaims;
    }
    void releaseBill(quint64 claim);
    // Whether a counter menu screen is open (perhaps under another page): its bill is being rung up.
    bool isBillOpen() const { return _openMenus > 0; }

    // Loading and filtering.
    QCoro::Task<void> getTableList() { return _loading->getTableList(); }
    QCoro::Task<void> fetchPaymentSettings() { return _loading->fetchPaymentSettings(); }
    QCoro::Task<void> getCategoryList() { return _loading->getCategoryList(); }
    QCoro::Task<void> getMenuList() { return _loading->getMenuList(); }
    QCoro::Task<void> reloadMenuFromCache() { return _loading->reloadMenuFromCache(); }
    void setSelectedTable(const TableModel &table);
    std::optional<TableModel> defaultTable() const { return _bill->defaultTable(); }
    void selectCategory(const std::optional<QString> &categoryId) { _bill->selectCategory(categoryId); }
    void onSearchChanged(const QString &text) { _bill->onSearchChanged(text); }
    void applyFilters() { _bill->applyFilters(); }
    bool hasActiveFilters() const { return _bill->hasActiveFilters(); }
    QString selectedCategoryDisplayName() const { return _bill->selectedCategoryDisplayName(); }

    // Loyalty reward of the bill's customer.
    QCoro::Task<void> loadPosLoyalty(QString mobile) { return _loyalty->load(std::move(mobile)); }
    void togglePosReward(const LoyaltyReward &reward) { _bill->togglePosReward(reward); }
    void _resetPosLoyalty() { _loyalty->reset(); }
    // The skip-table switch, kept under "pos_skip_table_selection".
    void setSkipTableSelection(bool skip);

    // Submission. `closeScreen`: close the current screen after the bill when the window is narrow.
    using FollowUp = CounterBillFollowUp;
    QCoro::Task<void> createManualBilling(bool closeScreen = false, FollowUp followUp = {})
    {
        return _submission->submit(closeScreen, followUp);
    }
    QCoro::Task<void> onPrintBill() { return createManualBilling(false, {.directPrint = true}); }
    QCoro::Task<void> onSendToWhatsApp() { return createManualBilling(false, {.sendWhatsApp = true}); }
    QCoro::Task<void> onViewInvoice() { return createManualBilling(false, {.viewInvoice = true}); }

private:
    std::unique_ptr<ApiService> _api;
    std::unique_ptr<CounterBillLoading> _loading;
    std::unique_ptr<CounterBillLoyalty> _loyalty;
    std::unique_ptr<CounterBillSubmission> _submission;
    quint64 _billClaims = 0;
    int _openMenus = 0;
};
