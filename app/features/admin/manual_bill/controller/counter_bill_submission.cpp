/*
 * Takes the bill from the screen to the local database and then to paper, preview or WhatsApp. A
 * snapshot is taken first and passed through every later step, because the live bill is emptied as
 * soon as the commit succeeds. The commit and the follow-up are static and use no members, so they
 * can finish even if this object is destroyed while they wait. Exceptions end in the submit step,
 * which reports them and then frees the guard for the next bill.
 */
#include "features/admin/manual_bill/controller/counter_bill_submission.h"

#include "core/utils/clock.h"
#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/controller/counter_bill_dialog_names.h"
#include "features/admin/manual_bill/controller/counter_bill_loyalty.h"
#include "platform/dev_log.h"
#include "platform/navigation.h"
#include "platform/stack_trace.h"
#include "platform/user_feedback.h"
#include "services/local_db_service/local_database_service.h"
#include "services/network/error_handler.h"
#include "services/storage_service/id_gen.h"
#include "services/storage_service/storage_service.h"
#include "session/session_state.h"
#include "sync/sync_failures.h"

#include <QPointer>

namespace
{

// After a cancelled or failed print: the bill is kept all the same.
const QString savedNotPrinted =
    QStringLiteral("The bill is saved but was not printed. You can print it from its invoice.");

} // namespace

CounterBillSubmission::CounterBillSubmission(CounterBill &bill, CounterBillLoyalty &loyalty, QObject *parent)
    : QObject(parent), _bill(bill), _loyalty(loyalty)
{
}

CounterBillActions &CounterBillSubmission::installedActions()
{
    static CounterBillActions actions;
    return actions;
}

void CounterBillSubmission::setActions(CounterBillActions actions)
{
    installedActions() = std::move(actions);
}

QCoro::Task<void> CounterBillSubmission::submit(bool closeScreen, CounterBillFollowUp choice)
{
    if (_isSubmitting)
        co_return;
    // Set before the first await, so a second tap that arrives while the commit is suspended finds
    // it true.
    _isSubmitting = true;
    QPointer<CounterBillSubmission> self(this);
    try {
        const CounterBillSnapshot bill = _bill.snapshot();
        // The cart is cleared only after this returns; if the commit throws, the bill stays on
        // screen and can be submitted again.
        Submitted submitted = co_await commit(bill);
        if (self) {
            _bill.clearCartAndCustomer();
            _loyalty.reset();
        }
        const CounterBillActions actions = installedActions();
        // With no window check installed the window counts as wide, so the screen is not closed.
        const bool wide = !actions.isWideWindow || actions.isWideWindow();
        // Leaving the screen comes before the follow-up, which may wait on a printer or open the
        // preview.
        if (closeScreen && !wide)
            Navigation::back();
        announceCommitted(submitted.request.idempotencyKey.value_or(QString()));
        auto following = followUp(std::move(submitted), bill, choice);
        co_await std::move(following);
        devLog(QStringLiteral("✅ Manual Billing Created Successfully (Instant Offline)"));
    } catch (...) {
        ErrorHandler::handleError(std::current_exception(), QString::fromStdString(currentStackTrace()));
        devLog(QStringLiteral("❌ Error creating manual billing: ") + failureText(std::current_exception()));
    }
    // Reached after success and after failure alike, since the catch does not rethrow; without it
    // no further bill could be submitted. The pointer is checked because the awaits may have
    // outlived the object.
    if (self)
        _isSubmitting = false;
}

QCoro::Task<CounterBillSubmission::Submitted> CounterBillSubmission::commit(CounterBillSnapshot bill)
{
    // Throws for a bill without a table or restaurant, before the database is touched.
    ManualBillingRequest request = CounterBillRecords::request(bill);
    StorageService storage;
    const QString deviceId = storage.deviceId();
    const QDateTime now = AppClock::now();
    ManualBillingResponce provisional;
    // Both numbers are taken in the bill's own transaction: one flush to disk keeps the bill and its numbers.
    const BillNumbers floors{storage.outboxSeq(), storage.invoiceSeq()};
    // The callback receives the numbers and returns the rows to store. It captures this
    // coroutine's locals by reference; they live in its frame, which stays alive while the commit
    // is awaited.
    auto committing = LocalDatabaseService::instance().commitNumberedBill(floors, [&](BillNumbers numbers) {
        const OutboxId id = IdGen::withSeq(numbers.outboxSeq);
        // Stamping must precede the next two steps: the provisional invoice copies the number from
        // the request, and the outbox payload is the request's JSON, idempotency key included.
        CounterBillRecords::stamp(request, id.id, id.createdAt, deviceId,
                                  IdGen::invoiceNumber(numbers.invoiceSeq));
        provisional = CounterBillRecords::provisionalResponse(bill, request, id.id, now);
        return BillRows{makeOutboxRecord(id, QString::fromLatin1(OutboxType::manualBilling),
                                         QStringLiteral("order"), request.toJson()),
                        provisional.order->toJson()};
    });
    const BillNumbers taken = co_await std::move(committing);
    // The bill is kept; the key-value copies only follow it, as floors for the other records' numbers.
    storage.raiseOutboxSeq(taken.outboxSeq);
    storage.raiseInvoiceSeq(taken.invoiceSeq);
    co_return Submitted{request, CounterBillRecords::invoiceResponse(provisional, bill)};
}

// A listener that throws must not keep the follow-up from running, so the exception ends here.
void CounterBillSubmission::announceCommitted(const QString &clientId)
{
    try {
        Q_EMIT SessionState::instance().counterBillCommitted(clientId);
    } catch (...) {
        // Other views refresh on their own later; the bill is already kept.
    }
}

QCoro::Task<void> CounterBillSubmission::followUp(Submitted submitted, CounterBillSnapshot bill,
                                                  CounterBillFollowUp choice)
{
    const CounterBillActions actions = installedActions();
    const create_invoice_response::Invoice invoice =
        submitted.created.invoice.value_or(create_invoice_response::Invoice{});
    // The choices are tested in order, and the first one set wins: WhatsApp, then direct print.
    // WhatsApp ends the follow-up even when no sender is installed, with neither print nor
    // preview.
    if (choice.sendWhatsApp) {
        if (!actions.sendWhatsApp)
            co_return;
        // Plain locals before the await: the arguments of an awaited call are kept simple on purpose.
        QString name;
        QString phone;
        if (const auto restaurant = SessionState::instance().currentRestaurant()) {
            name = restaurant->name.value_or(QString());
            phone = restaurant->phone.value_or(QString());
        }
        WhatsAppBillOrder order = CounterBillRecords::whatsAppOrder(invoice, bill, submitted.request);
        auto sending = actions.sendWhatsApp(std::move(order), name, phone);
        co_await std::move(sending);
        co_return;
    }
    if (choice.directPrint) {
        if (actions.printInvoice) {
            auto printing = actions.printInvoice(invoice, true);
            // Only a failed print is reported; a direct print never falls back to the preview.
            if (co_await std::move(printing) == CounterBillPrint::failed)
                UserFeedback::instance().showMessage(savedNotPrinted);
        }
        co_return;
    }
    const bool wide = !actions.isWideWindow || actions.isWideWindow();
    // A narrow window tries the printer first; a wide one, or an explicit wish to view the
    // invoice, goes straight to the preview.
    if (!choice.viewInvoice && !wide) {
        // Starts as no printer, so a missing print action is treated like a missing printer: the
        // message is shown and the preview opens.
        CounterBillPrint printed = CounterBillPrint::noPrinter;
        if (actions.printInvoice) {
            auto printing = actions.printInvoice(invoice, false);
            printed = co_await std::move(printing);
        }
        // Only a successful print stops here; after the other results the preview opens.
        if (printed == CounterBillPrint::printed)
            co_return;
        if (printed == CounterBillPrint::failed)
            UserFeedback::instance().showMessage(savedNotPrinted);
        if (printed == CounterBillPrint::noPrinter)
            UserFeedback::instance().showMessage(QStringLiteral("No printer connected. Opening preview..."));
    }
    // The dialog is looked up by name, and nothing opens when none is registered under it.
    if (const auto preview = Navigation::dialog(CounterBillDialogNames::invoicePreview))
        preview(submitted.created);
}
