/*
 * Wires the bill to its loading, loyalty and submission jobs and decides when a bill starts over.
 * The constructor only builds the parts and restores the stored switch; the loads and the mobile
 * number's connection wait for the init call. Choosing a table or releasing the latest claim
 * empties the bill and puts the default charges back. Coroutines started here are spawned in the
 * guarded zone, as nobody awaits them.
 */
#include "features/admin/manual_bill/controller/manual_bill_controller.h"

#include "platform/guarded_zone.h"
#include "services/network/api_service.h"
#include "services/network/dio_client.h"
#include "services/storage_service/storage_service.h"
#include "session/session_state.h"

#include <QPointer>

namespace
{

const QString skipTableKey = QStringLiteral("pos_skip_table_selection");

} // namespace

// The jobs hold references to the bill and the REST service, so both are built before them. The
// bill is a child object, deleted by the QObject base after the members, and so outlives the jobs.
ManualBillController::ManualBillController(HttpClient *client, QObject *parent)
    : QObject(parent), _bill(new CounterBill(this)), customerNameController(_bill->customerNameController),
      customerMobileController(_bill->customerMobileController), searchController(_bill->searchController),
      discountController(_bill->discountController),
      extraChargeNameController(_bill->extraChargeNameController),
      extraChargeAmountController(_bill->extraChargeAmountController),
      _api(std::make_unique<ApiService>(client ? *client : DioClient::instance().dio())),
      _loading(std::make_unique<CounterBillLoading>(*_api, *_bill)),
      _loyalty(std::make_unique<CounterBillLoyalty>(*_api, *_bill)),
      _submission(std::make_unique<CounterBillSubmission>(*_bill, *_loyalty))
{
    const Json stored = StorageService().read(skipTableKey);
    // A missing or non-boolean stored value counts as off.
    _bill->setSkipTableSelection(stored.is_boolean() && stored.get<bool>());
}

ManualBillController::~ManualBillController() = default;

void ManualBillController::onInit()
{
    GuardedZone::spawn(getTableList());
    GuardedZone::spawn(fetchPaymentSettings());
    connect(&customerMobileController, &TextFieldController::textChanged, this,
            [this](const QString &text) { _loyalty->followMobile(text.trimmed()); });
}

CounterBillCommands ManualBillController::commands()
{
    // The commands may be kept by pages longer than this controller lives; each then does nothing.
    QPointer<ManualBillController> self(this);
    return {
        .selectTable =
            [self](const TableModel &table) {
                if (self)
                    self->setSelectedTable(table);
            },
        .setSkipTableSelection =
            [self](bool skip) {
                if (self)
                    self->setSkipTableSelection(skip);
            },
        .resetChargesToDefault =
            [self] {
                if (self)
                    self->resetChargesToDefault();
            },
        .submit =
            [self](bool closeScreen, CounterBillFollowUp followUp) {
                if (self)
                    GuardedZone::spawn(self->createManualBilling(closeScreen, followUp));
            },
    };
}

void ManualBillController::resetChargesToDefault()
{
    // The signed-in session holds the payment settings the sign-in controller loaded.
    const auto settings = SessionState::instance().currentPaymentSettings();
    // Settings in the session are applied at once; a fetch starts only when there are none.
    if (settings) {
        _bill->setCharges(settings->charges);
        return;
    }
    GuardedZone::spawn(fetchPaymentSettings());
}

void ManualBillController::applySavedCharges()
{
    // Lines in the cart mean a bill under way, whose charges may have been edited by hand.
    if (_bill->cartItems().isEmpty())
        resetChargesToDefault();
}

void ManualBillController::clearCartAndSelection()
{
    _bill->clear();
    resetChargesToDefault();
}

void ManualBillController::setSelectedTable(const TableModel &table)
{
    // Emptying comes first, so the table is set on a fresh bill.
    clearCartAndSelection();
    _bill->setSelectedTable(table);
    GuardedZone::spawn(getMenuList());
}

void ManualBillController::releaseBill(quint64 claim)
{
    // Each release lowers the count, but only the latest claim clears. If screen A holds claim 1
    // and B claim 2, A's release leaves the bill alone and B's empties it.
    --_openMenus;
    if (claim == _billClaims)
        clearCartAndSelection();
}

void ManualBillController::setSkipTableSelection(bool skip)
{
    _bill->setSkipTableSelection(skip);
    StorageService().write(skipTableKey, Json(skip));
}
