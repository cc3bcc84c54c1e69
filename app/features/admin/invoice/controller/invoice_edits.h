#pragma once
// The date and customer edits of a created invoice: applied at once to the invoice, the order and the form
// (the PDF is made afresh), then sent or queued. A refused edit is reported and the values before it come
// back; only an edit that was sent or queued is reported as saved. AdminInvoiceController owns one and
// forwards the preview's edits to it.
//
//   InvoiceEdits edits(api, form, sharing);
//   co_await edits.updateCustomerDetails(invoice, QStringLiteral("9800000002"), QStringLiteral("Ravi"));

#include "core/models/response_model/admin_order/create_invoice_response.h"
#include "features/admin/invoice/controller/invoice_edit_push.h"
#include "features/admin/invoice/controller/invoice_form_state.h"

#include <QDateTime>
#include <QObject>
#include <memory>
#include <optional>
#include <qcorotask.h>

class ApiService;
class InvoiceSharing;

class InvoiceEdits : public QObject
{
    Q_OBJECT
public:
    using Invoice = create_invoice_response::Invoice;
    // The invoice a preview shows; edits change it in place so the preview shows them.
    using SharedInvoice = std::shared_ptr<Invoice>;

    // `api`, `form` and `sharing` outlive this object.
    InvoiceEdits(ApiService &api, InvoiceFormState &form, InvoiceSharing &sharing, QObject *parent = nullptr);

    QCoro::Task<void> updateInvoiceDate(SharedInvoice invoice, QDateTime value);
    QCoro::Task<void> updateCustomerDetails(SharedInvoice invoice, QString mobile, QString name);
    // Sends the edit, or queues it when it cannot be sent now.
    QCoro::Task<InvoiceEditOutcome> pushInvoiceEdit(std::optional<QString> id, Json body);

private:
    ApiService &_api;
    InvoiceFormState &_form;
    InvoiceSharing &_sharing;
};
