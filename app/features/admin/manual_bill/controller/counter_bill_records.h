#pragma once
// What a submitted counter bill becomes: the request the backend receives (the outbox payload), the
// answer the backend would give (a completed order and its invoice), and the invoice that the receipt,
// the preview and WhatsApp use. All of them carry the same numbers.

#include "core/models/request_model/manual_billing/manual_billing_req.h"
#include "core/models/response_model/admin_order/create_invoice_response.h"
#include "core/models/response_model/manual_billing/manual_billing_res.h"
#include "core/models/response_model/table/table_response.h"
#include "features/admin/manual_bill/controller/counter_bill_totals.h"
#include "gui/helpers/whatsapp_helper.h"

#include <QDateTime>
#include <stdexcept>

// A bill without a table, or whose table has no restaurant.
class CounterBillIncomplete : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The bill as it stood when it was submitted.
struct CounterBillSnapshot {
    QList<CartMenuItem> cart;
    QList<payment_settings::Charge> charges;
    std::optional<TableModel> table;
    QString customerName;   // as typed
    QString customerMobile; // as typed
    CounterBillTotals::Bill totals;
    std::optional<LoyaltyReward> reward;
    bool extraChargeEnabled = false;
    QString extraChargeName;
    QString paymentMethod;
};

namespace CounterBillRecords
{

// The walk-in customer: an empty name or "admin" (any case) is "POS"; an empty or all-zero mobile is ten
// zeros.
QString customerName(const QString &typed);
QString customerMobile(const QString &typed);

// The request without its identifiers. CounterBillIncomplete without a table or its restaurant.
ManualBillingRequest request(const CounterBillSnapshot &bill);
// Stamps the identifiers of one submission.
void stamp(ManualBillingRequest &request, const QString &clientId, qint64 createdAtMs,
           const QString &deviceId, const QString &invoiceNumber);
// The answer the backend would give, "Saved offline", built at local time `now`.
ManualBillingResponce provisionalResponse(const CounterBillSnapshot &bill,
                                          const ManualBillingRequest &request, const QString &clientId,
                                          const QDateTime &now);
// The invoice handed to printing, the preview and WhatsApp, with the bill's applied charges.
CreateInvoicesResponse invoiceResponse(const ManualBillingResponce &provisional,
                                       const CounterBillSnapshot &bill);
// The order sent by WhatsApp.
WhatsAppBillOrder whatsAppOrder(const create_invoice_response::Invoice &invoice,
                                const CounterBillSnapshot &bill, const ManualBillingRequest &request);

} // namespace CounterBillRecords
