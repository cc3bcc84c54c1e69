/*
 * Loads and edits the loyalty programme and lists its customers for the admin screen. onInit()
 * starts four independent loads, each of which fills its own properties when its answer arrives.
 * Milestones are edited locally through shared pointers and reach the server only with
 * saveProgram(), which then replaces them with the server's answer. The loads that write to
 * members hold a QPointer to the controller, since it may be destroyed while they wait.
 */
#include "features/admin/loyalty/controller/loyalty_controller.h"

#include "app_services/menu_cache.h"
#include "core/models/response_model/loyalty/loyalty_response.h"
#include "core/utils/repeating_timer.h"
#include "features/admin/loyalty/controller/loyalty_program_rules.h"
#include "platform/dev_log.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"
#include "services/network/error_handler.h"
#include "session/settings_rights.h"

#include <QPointer>

using namespace std::chrono_literals;

// A null client means the application's shared one.
LoyaltyController::LoyaltyController(HttpClient *client, QObject *parent)
    : QObject(parent), _api(std::make_unique<ApiService>(client ? *client : DioClient::instance().dio())),
      _searchDebounce(RepeatingTimer::create())
{
}

// Defined here, where ApiService is a complete type, as the unique_ptr needs in order to delete
// it.
LoyaltyController::~LoyaltyController() = default;

void LoyaltyController::onInit()
{
    GuardedZone::spawn(loadProgram());
    GuardedZone::spawn(loadMenuItems());
    GuardedZone::spawn(loadStats());
    GuardedZone::spawn(loadCustomers());
}

void LoyaltyController::onClose()
{
    // Drops a search that is still waiting for its delay.
    _searchDebounce->stop();
}

// Returns copies, so changing them leaves the edited programme alone; edits go through
// updateMilestone().
QList<LoyaltyMilestone> LoyaltyController::milestones() const
{
    QList<LoyaltyMilestone> values;
    for (const MilestoneRef &milestone : _milestones.value())
        values << *milestone;
    return values;
}

// No programme counts as disabled with no milestones. The list is built from new objects, so
// unsaved edits are lost and a MilestoneRef kept from before no longer belongs to the list.
void LoyaltyController::applyProgram(const std::optional<LoyaltyProgram> &program)
{
    _isEnabled = program && program->isEnabled;
    _countFrom = program ? program->countFrom : std::nullopt;
    QList<MilestoneRef> fresh;
    if (program)
        for (const LoyaltyMilestone &milestone : program->milestones)
            fresh << std::make_shared<LoyaltyMilestone>(milestone);
    _milestones = fresh;
}

QCoro::Task<void> LoyaltyController::loadProgram()
{
    QPointer<LoyaltyController> self(this);
    _isLoading = true;
    try {
        const LoyaltyProgramResponse answer = co_await _api->getLoyaltyProgram();
        if (!self)
            co_return;
        applyProgram(answer.data);
    } catch (...) {
        ErrorHandler::handleError(std::current_exception());
    }
    // Reached after success and after a handled error alike, so a failed load does not leave the
    // loading flag set.
    if (self)
        _isLoading = false;
}

QCoro::Task<void> LoyaltyController::loadMenuItems()
{
    QPointer<LoyaltyController> self(this);
    try {
        MenuLoad menu = co_await MenuCache::instance().load();
        if (self)
            _menuItems = std::move(menu.items);
    } catch (const std::exception &e) {
        // The menu is secondary here: a failure goes to the log without a message to the user, and
        // the items loaded earlier stay.
        devLog(QStringLiteral("🍽️ Loyalty menu not loaded: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<void> LoyaltyController::loadStats()
{
    QPointer<LoyaltyController> self(this);
    try {
        const LoyaltyStatsResponse answer = co_await _api->getLoyaltyStats();
        if (self)
            _stats = answer.data;
    } catch (const std::exception &e) {
        devLog(QStringLiteral("📊 Loyalty statistics not loaded: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<void> LoyaltyController::loadCustomers(int page)
{
    QPointer<LoyaltyController> self(this);
    // A first page starts the list afresh: the answer of an older load still in flight is then dropped.
    if (page == 1)
        ++_customersGeneration;
    // Remembers which list this load belongs to. If a new first page raises the counter from 4 to
    // 5 while this load waits with 4, its answer is ignored.
    const int generation = _customersGeneration;
    _isLoadingCustomers = true;
    std::optional<QString> search; // an empty box sends no search
    if (const QString typed = searchCtrl.trimmed(); !typed.isEmpty())
        search = typed;
    try {
        const LoyaltyCustomersResponse answer = co_await _api->getLoyaltyCustomers(search, page);
        if (!self || generation != _customersGeneration)
            co_return;
        // Page 1 replaces the rows, later pages are appended to them.
        QList<LoyaltyCustomerRow> rows = page == 1 ? QList<LoyaltyCustomerRow>() : _customers.value();
        rows << answer.customers;
        _customers = rows;
        _customersPage = answer.page;
        _customersTotalPages = answer.totalPages;
        _customersTotal = answer.totalCount;
    } catch (...) {
        // With rows already on screen a failed load is passed over silently; the user hears of it
        // only when there is nothing to show.
        if (self && generation == _customersGeneration && _customers.value().isEmpty())
            ErrorHandler::handleError(std::current_exception());
    }
    // An outdated load must not clear the flag, because the newer one is still running.
    if (self && generation == _customersGeneration)
        _isLoadingCustomers = false;
}

QCoro::Task<void> LoyaltyController::loadMoreCustomers()
{
    // On page 2 of 3 this loads page 3; on page 3 of 3 it does nothing. The loading check keeps a
    // second call from fetching the same page twice.
    if (_isLoadingCustomers || _customersPage >= _customersTotalPages)
        co_return;
    co_await loadCustomers(_customersPage + 1);
}

// The argument is unused: loadCustomers() reads searchCtrl when the delay is over, so that must
// hold the new text by then.
void LoyaltyController::onSearchChanged(const QString &)
{
    QPointer<LoyaltyController> self(this);
    _searchDebounce->start(std::chrono::milliseconds(searchDelayMs), [self] {
        if (!self)
            return;
        // Stopped at its first tick, so that one pause in typing leads to one load.
        self->_searchDebounce->stop();
        GuardedZone::spawn(self->loadCustomers());
    });
}

// `mobile` is taken by value because the coroutine may outlive the caller's string. No member is
// touched after the wait, so no QPointer is needed. A failed request is reported and gives an
// empty result.
QCoro::Task<std::optional<LoyaltyProgress>> LoyaltyController::loadCustomer(QString mobile)
{
    try {
        const LoyaltyProgressResponse answer = co_await _api->getLoyaltyCustomer(mobile);
        co_return answer.data;
    } catch (...) {
        ErrorHandler::handleError(std::current_exception());
    }
    co_return std::nullopt;
}

Json LoyaltyController::programBody() const
{
    LoyaltyProgram program;
    program.isEnabled = _isEnabled;
    program.countFrom = _countFrom;
    // Milestones are sent in sorted order, while the list being edited keeps its own.
    program.milestones = sortedMilestones();
    return program.toJson();
}

QCoro::Task<void> LoyaltyController::saveProgram()
{
    UserFeedback &feedback = UserFeedback::instance();
    // The right and the rules are checked before showBusy(), so a refusal can return without a
    // busy indicator to take down.
    if (!SettingsRights::ensure(SettingsRight::loyaltyProgramme))
        co_return;
    if (const auto problem = LoyaltyProgramRules::validate(_isEnabled, milestones())) {
        feedback.showMessage(trKey(*problem));
        co_return;
    }
    QPointer<LoyaltyController> self(this);
    feedback.showBusy();
    try {
        const LoyaltyProgramResponse answer = co_await _api->updateLoyaltyProgram(programBody());
        // The server's version replaces the local one; the feedback below is given even if the
        // controller is gone.
        if (self)
            applyProgram(answer.data);
        feedback.hideBusy();
        feedback.showMessage(trKey(QStringLiteral("lySaved")));
    } catch (...) {
        ErrorHandler::handleError(std::current_exception());
        co_return;
    }
    if (!self)
        co_return;
    // Statistics and customer progress may differ under the saved programme, so both are loaded
    // again, the customers from page 1.
    GuardedZone::spawn(loadStats());
    GuardedZone::spawn(loadCustomers());
}

void LoyaltyController::addMilestone()
{
    QList<MilestoneRef> list = _milestones.value();
    list << std::make_shared<LoyaltyMilestone>(LoyaltyProgramRules::nextMilestone(milestones()));
    _milestones = list;
}

void LoyaltyController::updateMilestone(int index, const std::function<void(LoyaltyMilestone &)> &change)
{
    const QList<MilestoneRef> list = _milestones.value();
    if (index < 0 || index >= list.size())
        return;
    // The change is made through the shared pointer, so the list itself stays the same and
    // observers must be notified by hand.
    change(*list.at(index));
    _milestones.notify();
}

void LoyaltyController::removeMilestone(int index)
{
    QList<MilestoneRef> list = _milestones.value();
    // An index outside the list is ignored, as in updateMilestone().
    if (index < 0 || index >= list.size())
        return;
    list.removeAt(index);
    _milestones = list;
}

int LoyaltyController::rangeStartFor(const LoyaltyMilestone &milestone) const
{
    return LoyaltyProgramRules::rangeStart(milestones(), milestone.afterOrders);
}

QList<LoyaltyMilestone> LoyaltyController::sortedMilestones() const
{
    return LoyaltyProgramRules::sorted(milestones());
}

// Gives nothing for a missing id, for an unknown one, and for any id while the menu has not been
// loaded.
std::optional<MenuItem> LoyaltyController::menuItemById(const std::optional<QString> &id) const
{
    if (!id)
        return std::nullopt;
    for (const MenuItem &item : _menuItems.value())
        if (item.id == *id)
            return item;
    return std::nullopt;
}
