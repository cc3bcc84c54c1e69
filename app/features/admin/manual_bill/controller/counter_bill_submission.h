#pragma once
// Submitting the counter bill: it is committed locally first (outbox record, provisional order and invoice
// number in one transaction), then the bill's cart, customer and loyalty are reset, the other views are
// told, and the bill is printed, previewed or sent by WhatsApp (see counter_bill_actions.h). The outbox
// drain sends it to the backend later. One submission at a time: a second one while one runs does nothing.

#include "features/admin/manual_bill/controller/counter_bill_actions.h"
#include "features/admin/manual_bill/controller/counter_bill_commands.h"
#include "features/admin/manual_bill/controller/counter_bill_records.h"

#include <QObject>
#include <qcorotask.h>

class CounterBill;
class CounterBillLoyalty;

class CounterBillSubmission : public QObject
{
    Q_OBJECT
public:
    CounterBillSubmission(CounterBill &bill, CounterBillLoyalty &loyalty, QObject *parent = nullptr);

    // What follows a submitted bill; process-wide, set by the root.
    static void setActions(CounterBillActions actions);

    bool isSubmitting() const { return _isSubmitting; }
    // `closeScreen`: close the current screen after the bill when the window is narrow.
    QCoro::Task<void> submit(bool closeScreen, CounterBillFollowUp followUp);

private:
    struct Submitted {
        ManualBillingRequest request;
        CreateInvoicesResponse created;
    };
    static CounterBillActions &installedActions();
    static QCoro::Task<Submitted> commit(CounterBillSnapshot bill);
    static void announceCommitted(const QString &clientId);
    static QCoro::Task<void> followUp(Submitted submitted, CounterBillSnapshot bill,
                                      CounterBillFollowUp choice);

    CounterBill &_bill;
    CounterBillLoyalty &_loyalty;
    bool _isSubmitting = false;
};
