#pragma once
// The loyalty programme of the restaurant as the owner edits it (on or off, the date from which billed orders
// count, the milestones), the backend's statistics, the paged list of counted customers with its search, and
// one customer's progress. Edits stay local until saveProgram succeeds. The loyalty screen registers one
// when none is; onInit starts the loads.
//
//   auto *loyalty = Get::findOrPut<LoyaltyController>([] { return new LoyaltyController; });
//   loyalty->updateMilestone(0, [](LoyaltyMilestone &m) { m.afterOrders = 5; });
//   co_await loyalty->saveProgram();

#include "core/models/response_model/loyalty/loyalty_response.h"
#include "core/models/response_model/menu/common_menu_res.h"
#include "gui/kit/text_field_controller.h"

#include <QList>
#include <QObject>
#include <QProperty>
#include <functional>
#include <memory>
#include <optional>
#include <qcorotask.h>

class ApiService;
class HttpClient;
class RepeatingTimer;

// The editor's milestones are shared objects, so a row of the editor stays tied to its milestone while
// other milestones are added, removed or changed.
using MilestoneRef = std::shared_ptr<LoyaltyMilestone>;

class LoyaltyController : public QObject
{
    Q_OBJECT
public:
    static constexpr int customersPageSize = 20;
    static constexpr int searchDelayMs = 400;

    // `client` is the REST client of every request (the application's DioClient when none).
    explicit LoyaltyController(HttpClient *client = nullptr, QObject *parent = nullptr);
    ~LoyaltyController() override;

    // Starts the programme, menu, statistics and first customer page loads without waiting for them.
    void onInit();
    // Stops a pending search.
    void onClose();

    QCoro::Task<void> loadProgram();
    QCoro::Task<void> loadMenuItems();
    QCoro::Task<void> loadStats();
    QCoro::Task<void> loadCustomers(int page = 1);
    // The next page, unless one is loading or the last page is shown.
    QCoro::Task<void> loadMoreCustomers();
    // Loads page 1 with the search box's text 400 ms after the last change.
    void onSearchChanged(const QString &text);
    // One customer's progress; none after a failure (reported) or an answer without data.
    QCoro::Task<std::optional<LoyaltyProgress>> loadCustomer(QString mobile);
    // Checks the programme, sends it with the milestones in order, then shows the stored programme.
    QCoro::Task<void> saveProgram();

    void addMilestone();
    // Applies `change` to the milestone at `index` in place; every view of the milestones follows.
    void updateMilestone(int index, const std::function<void(LoyaltyMilestone &)> &change);
    void removeMilestone(int index);
    int rangeStartFor(const LoyaltyMilestone &milestone) const;
    QList<LoyaltyMilestone> sortedMilestones() const;
    std::optional<MenuItem> menuItemById(const std::optional<QString> &id) const;

    // The body of the programme update: the flag, the date (null for all past orders), the milestones in
    // order.
    Json programBody() const;

    // The text of the customers' search box.
    TextFieldController searchCtrl;

    bool isLoading() const { return _isLoading; }
    QBindable<bool> bindableIsLoading() { return &_isLoading; }
    bool isEnabled() const { return _isEnabled; }
    void setEnabled(bool on) { _isEnabled = on; }
    QBindable<bool> bindableIsEnabled() { return &_isEnabled; }
    std::optional<DateTime> countFrom() const { return _countFrom; }
    void setCountFrom(std::optional<DateTime> from) { _countFrom = std::move(from); }
    QBindable<std::optional<DateTime>> bindableCountFrom() { return &_countFrom; }
    // In editing order (not sorted).
    QList<MilestoneRef> milestoneRefs() const { return _milestones; }
    QList<LoyaltyMilestone> milestones() const;
    QBindable<QList<MilestoneRef>> bindableMilestones() { return &_milestones; }
    QList<MenuItem> menuItems() const { return _menuItems; }
    QBindable<QList<MenuItem>> bindableMenuItems() { return &_menuItems; }
    QList<LoyaltyCustomerRow> customers() const { return _customers; }
    QBindable<QList<LoyaltyCustomerRow>> bindableCustomers() { return &_customers; }
    bool isLoadingCustomers() const { return _isLoadingCustomers; }
    QBindable<bool> bindableIsLoadingCustomers() { return &_isLoadingCustomers; }
    int customersPage() const { return _customersPage; }
    QBindable<int> bindableCustomersPage() { return &_customersPage; }
    int customersTotalPages() const { return _customersTotalPages; }
    QBindable<int> bindableCustomersTotalPages() { return &_customersTotalPages; }
    int customersTotal() const { return _customersTotal; }
    std::optional<LoyaltyStats> stats() const { return _stats; }
    QBindable<std::optional<LoyaltyStats>> bindableStats() { return &_stats; }

Q_SIGNALS:
    void isLoadingChanged();
    void isEnabledChanged();
    void countFromChanged();
    void milestonesChanged();
    void menuItemsChanged();
    void customersChanged();
    void isLoadingCustomersChanged();
    void customersPageChanged();
    void customersTotalPagesChanged();
    void customersTotalChanged();
    void statsChanged();

private:
    void applyProgram(const std::optional<LoyaltyProgram> &program);

    std::unique_ptr<ApiService> _api;
    std::unique_ptr<RepeatingTimer> _searchDebounce;
    int _customersGeneration = 0; // counts first-page loads

    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(LoyaltyController, bool, _isLoading, false,
                                         &LoyaltyController::isLoadingChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(LoyaltyController, bool, _isEnabled, false,
                                         &LoyaltyController::isEnabledChanged)
    Q_OBJECT_BINDABLE_PROPERTY(LoyaltyController, std::optional<DateTime>, _countFrom,
                               &LoyaltyController::countFromChanged)
    Q_OBJECT_BINDABLE_PROPERTY(LoyaltyController, QList<MilestoneRef>, _milestones,
                               &LoyaltyController::milestonesChanged)
    Q_OBJECT_BINDABLE_PROPERTY(LoyaltyController, QList<MenuItem>, _menuItems,
                               &LoyaltyController::menuItemsChanged)
    Q_OBJECT_BINDABLE_PROPERTY(LoyaltyController, QList<LoyaltyCustomerRow>, _customers,
                               &LoyaltyController::customersChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(LoyaltyController, bool, _isLoadingCustomers, false,
                                         &LoyaltyController::isLoadingCustomersChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(LoyaltyController, int, _customersPage, 1,
                                         &LoyaltyController::customersPageChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(LoyaltyController, int, _customersTotalPages, 0,
                                         &LoyaltyController::customersTotalPagesChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(LoyaltyController, int, _customersTotal, 0,
                                         &LoyaltyController::customersTotalChanged)
    Q_OBJECT_BINDABLE_PROPERTY(LoyaltyController, std::optional<LoyaltyStats>, _stats,
                               &LoyaltyController::statsChanged)
};
