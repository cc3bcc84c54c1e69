/*
 * Turns typed mobile numbers into loyalty lookups and writes their outcome into the bill. Each
 * real change of number drops the applied reward and restarts the wait; the timer then spawns the
 * load. The current key is the shared state that links the two: a lookup may write progress only
 * while its number is still that key.
 */
#include "features/admin/manual_bill/controller/counter_bill_loyalty.h"

#include "core/models/response_model/loyalty/loyalty_response.h"
#include "features/admin/manual_bill/controller/counter_bill.h"
#include "platform/guarded_zone.h"
#include "services/network/api_service.h"

#include <QPointer>
#include <QRegularExpression>

using namespace std::chrono_literals;

namespace
{

// The last ten digits of the text, or empty when it has fewer.
QString loyaltyKey(const QString &mobile)
{
    QString digits;
    for (QChar ch : mobile)
        if (ch >= u'0' && ch <= u'9')
            digits += ch;
    return digits.size() >= 10 ? digits.right(10) : QString();
}

bool isOneDigitRepeated(const QString &key)
{
    static const QRegularExpression repeated(QStringLiteral("^(\\d)\\1{9}$"));
    return repeated.match(key).hasMatch();
}

} // namespace

CounterBillLoyalty::CounterBillLoyalty(ApiService &api, CounterBill &bill, QObject *parent)
    : QObject(parent), _api(api), _bill(bill), _debounce(RepeatingTimer::create())
{
}

CounterBillLoyalty::~CounterBillLoyalty() = default;

void CounterBillLoyalty::followMobile(const QString &mobile)
{
    const QString key = loyaltyKey(mobile);
    // Compares keys, not text, so retyping 1234567890 as "12345 67890" keeps the reward and starts
    // no second lookup.
    if (key == _mobile)
        return;
    _mobile = key;
    _debounce->stop();
    _bill.dropPosReward();
    if (key.isEmpty() || isOneDigitRepeated(key)) {
        _bill.setPosLoyaltyProgress(std::nullopt);
        return;
    }
    _debounce->start(400ms, [this, key] {
        // The timer repeats, so its first tick stops it; otherwise the same number would be looked
        // up every 400 ms.
        _debounce->stop();
        GuardedZone::spawn(load(key));
    });
}

QCoro::Task<void> CounterBillLoyalty::load(QString mobile)
{
    // This object may be destroyed during the await, so members are touched afterwards only if the
    // pointer still holds.
    QPointer<CounterBillLoyalty> self(this);
    _bill.setPosLoyaltyLoading(true);
    try {
        const LoyaltyProgressResponse answer = co_await _api.getLoyaltyCustomer(mobile);
        if (!self)
            co_return;
        if (_mobile == mobile)
            _bill.setPosLoyaltyProgress(answer.data);
    } catch (...) {
        if (!self)
            co_return;
        if (_mobile == mobile)
            _bill.setPosLoyaltyProgress(std::nullopt);
    }
    _bill.setPosLoyaltyLoading(false);
}

void CounterBillLoyalty::reset()
{
    _debounce->stop();
    // With the key cleared, a lookup still under way no longer matches, and the same number typed
    // again is looked up anew.
    _mobile.clear();
    _bill.clearPosLoyalty();
}
