/*
 * Applies date and customer edits optimistically: each method remembers the old values, writes the
 * new ones to the invoice, the order and the form, and then waits for the push. The outcome
 * decides the rest: a refusal writes the old values back, a sent or queued edit is confirmed with
 * a message, and one kept local stays without a message. Both methods can outlive this object
 * while they wait, so they check for it before touching members again.
 */
#include "features/admin/invoice/controller/invoice_edits.h"

#include "features/admin/invoice/controller/invoice_sharing.h"

#include "gui/helpers/helpers.h"
#include "platform/get.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"
#include "sync/sync_controller.h"

#include <QPointer>

namespace
{

const QString kWalkInName = QStringLiteral("POS");
const QString kDatePattern = QStringLiteral("dd-MM-yyyy hh:mm a");

// ISO-8601 in local time without a zone designator, as the backend takes invoice dates.
std::string localIsoText(const QDateTime &value)
{
    // For example, 5 March 2024, 14:07:09.250 local time becomes 2024-03-05T14:07:09.250.
    return value.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString();
}

bool savedSomewhere(InvoiceEditOutcome outcome)
{
    // An edit kept local is neither saved nor refused: its values stay, but no message claims they
    // were stored.
    return outcome == InvoiceEditOutcome::sent || outcome == InvoiceEditOutcome::queued;
}

} // namespace

InvoiceEdits::InvoiceEdits(ApiService &api, InvoiceFormState &form, InvoiceSharing &sharing, QObject *parent)
    : QObject(parent), _api(api), _form(form), _sharing(sharing)
{
}

QCoro::Task<InvoiceEditOutcome> InvoiceEdits::pushInvoiceEdit(std::optional<QString> id, Json body)
{
    auto pushing =
        InvoiceEditPush::push(_api, Get::maybeFind<SyncController>(), std::move(id), std::move(body));
    co_return co_await std::move(pushing);
}

QCoro::Task<void> InvoiceEdits::updateInvoiceDate(SharedInvoice invoice, QDateTime value)
{
    // The object may be destroyed during the wait below; this pointer then turns null.
    QPointer<InvoiceEdits> self(this);
    // Holding the order itself lets a refusal restore the order that was edited, even if the form
    // has been given another one meanwhile.
    const std::shared_ptr<AdminOrder> shownOrder = _form.order;
    // The form, the invoice and the order can hold different dates, so each one's old value is
    // kept separately.
    const std::optional<QDateTime> dateBefore = _form.invoiceDate();
    const std::optional<DateTime> invoiceBefore = invoice ? invoice->createdAt : std::nullopt;
    const std::optional<DateTime> orderBefore = shownOrder ? shownOrder->createdAt : std::nullopt;

    // Used for both the edit and its undo, so the two write the same places. The captured
    // references point to locals of this coroutine, which stay alive across the await.
    const auto apply = [&](std::optional<QDateTime> date, std::optional<DateTime> ofInvoice,
                           std::optional<DateTime> ofOrder) {
        _form.setInvoiceDate(date);
        if (invoice)
            invoice->createdAt = ofInvoice;
        if (shownOrder)
            shownOrder->createdAt = ofOrder;
        // The PDF goes on undo as well, since one made during the wait would carry the refused
        // date.
        _sharing.forgetPdf();
        _form.updateCharges();
    };
    apply(value, DateTime(value), DateTime(value));

    // The invoice's own identifier comes first, then the one the order recorded. With neither, the
    // push answers keptLocal.
    std::optional<QString> id = invoice && invoice->id ? invoice->id : std::nullopt;
    if (!id && shownOrder)
        id = shownOrder->invoiceId;
    // The call is made before the await: no temporaries inside the awaited expression (GCC 12).
    auto pushing = pushInvoiceEdit(id, Json{{"createdAt", localIsoText(value)}});
    const InvoiceEditOutcome outcome = co_await std::move(pushing);
    // With the object gone, neither the undo nor the message runs, as both would follow on from a
    // closed form.
    if (!self)
        co_return;
    if (outcome == InvoiceEditOutcome::refused) {
        apply(dateBefore, invoiceBefore, orderBefore);
        co_return;
    }
    if (savedSomewhere(outcome))
        UserFeedback::instance().showMessage(QStringLiteral("Invoice date updated to ") +
                                             Helpers::format(value, kDatePattern));
}

QCoro::Task<void> InvoiceEdits::updateCustomerDetails(SharedInvoice invoice, QString mobile, QString name)
{
    QPointer<InvoiceEdits> self(this);
    const std::shared_ptr<AdminOrder> shownOrder = _form.order;
    const QString typedName = name.trimmed();
    const QString typedMobile = mobile.trimmed();

    struct Customer {
        std::optional<create_invoice_response::User> ofInvoice;
        std::optional<UserInfo> ofOrder;
        QString nameField;
        QString mobileField;
    };
    // The field texts are saved as they stand, untrimmed, so an undo brings back exactly what was
    // typed there.
    const Customer before{invoice ? invoice->user : std::nullopt,
                          shownOrder ? shownOrder->user : std::nullopt, _form.customerNameController.text(),
                          _form.customerMobileController.text()};
    const auto apply = [&](const Customer &customer) {
        if (invoice)
            invoice->user = customer.ofInvoice;
        if (shownOrder)
            shownOrder->user = customer.ofOrder;
        _form.customerNameController.setText(customer.nameField);
        _form.customerMobileController.setText(customer.mobileField);
        _sharing.forgetPdf();
        _form.updateCharges();
    };
    // A blank name is shown as "POS" in the form, the invoice and the order, while the request
    // below carries the empty name as typed.
    const QString keptName = typedName.isEmpty() ? kWalkInName : typedName;
    apply({create_invoice_response::User{keptName, typedMobile}, UserInfo{keptName, typedMobile}, keptName,
           typedMobile});
    // Without an invoice there is no identifier to send to, so the push answers keptLocal and the
    // edit remains in the order and the form.
    auto pushing = pushInvoiceEdit(
        invoice ? invoice->id : std::nullopt,
        Json{{"user", {{"name", typedName.toStdString()}, {"mobile", typedMobile.toStdString()}}}});
    const InvoiceEditOutcome outcome = co_await std::move(pushing);
    if (!self)
        co_return;
    // The undo covers the customer and both text fields, and drops the PDF again through the same
    // lambda.
    if (outcome == InvoiceEditOutcome::refused) {
        apply(before);
        co_return;
    }
    if (savedSomewhere(outcome))
        UserFeedback::instance().showMessage(trKey(QStringLiteral("customerInfoUpdated")));
}
