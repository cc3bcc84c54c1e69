#pragma once
// The loyalty lookup of the counter bill's customer: 400 ms after the mobile number last changed, the
// programme's answer for its last ten digits is written into the bill (none for fewer digits or one digit
// repeated). A new number drops the applied reward; an answer for a number no longer typed is ignored.

#include "core/utils/repeating_timer.h"

#include <QObject>
#include <memory>
#include <qcorotask.h>

class ApiService;
class CounterBill;

class CounterBillLoyalty : public QObject
{
    Q_OBJECT
public:
    CounterBillLoyalty(ApiService &api, CounterBill &bill, QObject *parent = nullptr);
    ~CounterBillLoyalty() override;

    // The mobile number as typed (trimmed).
    void followMobile(const QString &mobile);
    // Looks the customer up at once.
    QCoro::Task<void> load(QString mobile);
    // Forgets the customer: no lookup waits, no progress or reward is shown.
    void reset();

private:
    ApiService &_api;
    CounterBill &_bill;
    std::unique_ptr<RepeatingTimer> _debounce;
    QString _mobile;
};
