// The payment half of AdminProfileController: loading and saving the UPI id, the GST number and the
// charge rows, and handing new settings to the signed-in session and counter billing.

#include "features/admin/settings/controller/admin_profile_controller.h"

#include "core/models/response_model/payment/payment_gst_response.h"
#include "features/admin/settings/controller/settings_input_rules.h"
#include "platform/get.h"
#include "platform/navigation.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/api_service.h"
#include "services/network/error_handler.h"
#include "services/network/http_exception.h"
#include "session/session_state.h"
#include "session/settings_rights.h"
#include "sync/sync_controller.h"

#include <QPointer>
#include <utility>

namespace
{

// Does nothing while no SyncController is registered, so the loading code can report its progress
// unconditionally.
void setSyncStatus(SyncStatus status)
{
    if (auto *sync = Get::maybeFind<SyncController>())
        sync->setStatus(status);
}

} // namespace

void AdminProfileController::clearChargeItems()
{
    // The list is emptied before the rows are deleted, so code reading _chargeItems meanwhile
    // finds no dangling pointers. Afterwards only the emptiness of the local copy is read.
    const QList<ChargeItem *> rows = std::exchange(_chargeItems, {});
    qDeleteAll(rows);
    if (!rows.isEmpty())
        Q_EMIT chargeItemsChanged();
}

void AdminProfileController::appendCharge(ChargeItem *item)
{
    // Rows arrive here without a parent; this makes the controller their owner.
    item->setParent(this);
    _chargeItems.append(item);
    Q_EMIT chargeItemsChanged();
}

// The new row has an empty value, which chargesText refuses, so it must be filled in or removed
// before the settings can be saved.
void AdminProfileController::addCharge()
{
    appendCharge(new ChargeItem);
}

void AdminProfileController::addDefaultCharges()
{
    appendCharge(ChargeItem::makeDefault());
}

void AdminProfileController::removeCharge(int index)
{
    // This test comes before the index check, so with a single row any index brings the message.
    if (_chargeItems.size() <= 1) {
        UserFeedback::instance().showMessage(QStringLiteral("At least one charge is required"));
        return;
    }
    if (index < 0 || index >= _chargeItems.size())
        return;
    delete _chargeItems.takeAt(index);
    Q_EMIT chargeItemsChanged();
}

// Shared by the cached load, the server load and the save. An answer without settings leaves the
// text fields and existing rows alone and just makes sure that there is a row to edit.
void AdminProfileController::_handlePaymentGstResponse(const PaymentGstResponse &response)
{
    if (!response.settings) {
        if (_chargeItems.isEmpty())
            addDefaultCharges();
        return;
    }
    const GstUpiQrConfig &settings = *response.settings;
    upiIdCtrl.setText(settings.upiId.value_or(QString()));
    gstNumberCtrl.setText(settings.gstNumber.value_or(QString()));

    SessionState::instance().mergePaymentSettings(settings);

    QList<ChargeItem *> rows;
    for (const payment_gst_response::Charge &charge : settings.charges)
        rows.append(new ChargeItem(
            charge.name.value_or(QString()), SettingsInputRules::chargeValueText(charge.value),
            charge.type.value_or(QStringLiteral("percentage")), charge.isActive.value_or(true), this));
    // An empty charge list still gives one row, in keeping with the minimum that removeCharge
    // holds to.
    if (rows.isEmpty())
        rows.append(ChargeItem::makeDefault(this));
    // The new rows are complete before the swap and the signal comes last, so listeners read the
    // new list and never a half-built one.
    qDeleteAll(std::exchange(_chargeItems, rows));
    Q_EMIT chargeItemsChanged();
}

// Turns the rows into the JSON array text that the save sends. The first row with an unusable
// value shows the message and ends the whole conversion, so a partial list is never sent.
std::optional<QString> AdminProfileController::chargesText()
{
    Json charges = Json::array();
    for (const ChargeItem *row : _chargeItems) {
        const auto value = SettingsInputRules::parseChargeValue(row->valueCtrl.text(), row->chargeType());
        if (!value) {
            UserFeedback::instance().showMessage(
                QStringLiteral("Please enter a charge value of 0 or more (a percentage at most 100)"));
            return std::nullopt;
        }
        charges.push_back({{"name", row->nameCtrl.trimmed().toStdString()},
                           {"type", row->chargeType().toStdString()},
                           {"value", value->isInteger() ? Json(value->toInt()) : Json(value->toDouble())},
                           {"isActive", row->active()}});
    }
    return QString::fromStdString(charges.dump());
}

// Fills the form from the local database first and then from the server, whose answer replaces the
// cached one and is saved for next time. The controller can be destroyed or disposed during a
// wait, so both are checked before its members are used again.
QCoro::Task<void> AdminProfileController::getPaymentGST()
{
    QPointer<AdminProfileController> self(this);
    try {
        const std::optional<Json> cached = co_await LocalDatabaseService::instance().getPaymentSettings();
        if (!self || isDisposed)
            co_return;
        if (cached) {
            _handlePaymentGstResponse(PaymentGstResponse::fromJson(*cached));
            SessionState::instance().announcePaymentSettingsApplied(false);
            setSyncStatus(SyncStatus::partiallySynced);
        }
        const auto *sync = Get::maybeFind<SyncController>();
        // Without a SyncController the request is still tried; only a known offline state stops
        // here, leaving the cached settings on show.
        if (sync && !sync->isOnline())
            co_return;
        setSyncStatus(SyncStatus::syncing);
        const PaymentGstResponse answer = co_await api().getPaymentGST();
        if (!self || isDisposed)
            co_return;
        _handlePaymentGstResponse(answer);
        SessionState::instance().announcePaymentSettingsApplied(false);
        co_await LocalDatabaseService::instance().savePaymentSettings(answer.toJson());
        setSyncStatus(SyncStatus::synced);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        // Rows already filled from the cache stay as they are; the default row is added only to an
        // empty form.
        if (self && !isDisposed && _chargeItems.isEmpty())
            addDefaultCharges();
        // A not-found error is kept from the user, but the status below still becomes offline.
        if (!isNotFound(error))
            ErrorHandler::handleError(error);
        setSyncStatus(SyncStatus::offline);
    }
}

QCoro::Task<void> AdminProfileController::createPaymentGST()
{
    if (isDisposed)
        co_return;
    UserFeedback &feedback = UserFeedback::instance();
    if (!SettingsRights::ensure(SettingsRight::payment))
        co_return;
    const QString upiId = upiIdCtrl.trimmed();
    // An empty id passes, so a restaurant can save without one.
    if (!upiId.isEmpty() && !SettingsInputRules::isValidUpiId(upiId)) {
        feedback.showMessage(QStringLiteral("Please enter a valid UPI ID, such as name@bank"));
        co_return;
    }
    // All input is checked before the busy indicator appears, so none of these early returns has
    // to hide it.
    const std::optional<QString> charges = chargesText();
    if (!charges)
        co_return;
    QPointer<AdminProfileController> self(this);
    feedback.showBusy();
    try {
        const PaymentGstResponse answer = co_await api().paymentGST(upiId, gstNumberCtrl.trimmed(), *charges);
        if (!self || isDisposed) {
            // The busy indicator does not belong to the controller, so it has to be hidden even
            // when the controller has gone.
            feedback.hideBusy();
            co_return;
        }
        _handlePaymentGstResponse(answer);
        co_await LocalDatabaseService::instance().savePaymentSettings(answer.toJson());
        // Passes true after a save, where both loads in getPaymentGST pass false. From here on no
        // member of the controller is used, so no further check follows the wait above.
        SessionState::instance().announcePaymentSettingsApplied(true);
        feedback.hideBusy();
        Navigation::back();
        feedback.showMessage(trKey(QStringLiteral("yourDataSavedSuccessfully")));
    } catch (...) {
        ErrorHandler::handleError(std::current_exception());
    }
}
