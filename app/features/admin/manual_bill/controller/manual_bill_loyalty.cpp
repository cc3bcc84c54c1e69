// The counter bill's loyalty lookup (the last ten digits of the mobile number, 400 ms after the last
// change) and reward, and the skip-table switch.

#include "core/models/response_model/loyalty/loyalty_response.h"
#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "platform/guarded_zone.h"
#include "services/network/api_service.h"
#include "services/storage_service/storage_service.h"

#include <QPointer>
#include <QRegularExpression>

using namespace std::chrono_literals;

namespace
{

// The last ten digits of the text, or empty when it has fewer.
QString loyaltyKey(const QString &mobile)
{
    QString digits;
    // Only the ASCII digits 0 to 9 count, so spaces, a plus sign and digits of other scripts are
    // dropped.
    for (QChar ch : mobile)
        if (ch >= u'0' && ch <= u'9')
            digits += ch;
    // "0 12345-67890" has eleven digits and gives "1234567890".
    return digits.size() >= 10 ? digits.right(10) : QString();
}

bool isOneDigitRepeated(const QString &key)
{
    // One digit, then nine more of the same: "0000000000" matches and is never looked up.
    static const QRegularExpression repeated(QStringLiteral("^(\\d)\\1{9}$"));
    return repeated.match(key).hasMatch();
}

} // namespace

void ManualBillController::_onMobileChangedForLoyalty(const QString &mobile)
{
    const QString key = loyaltyKey(mobile);
    // An edit that leaves the last ten digits as they were, such as a typed space, keeps the
    // reward and the pending lookup.
    if (key == _loyaltyMobile)
        return;
    // Recorded before the checks below, so an answer still on its way for the earlier number no
    // longer matches.
    _loyaltyMobile = key;
    _loyaltyDebounce->stop();
    _bill->dropPosReward();
    if (key.isEmpty() || isOneDigitRepeated(key)) {
        _bill->setPosLoyaltyProgress(std::nullopt);
        return;
    }
    _loyaltyDebounce->start(400ms, [this, key] {
        _loyaltyDebounce->stop();
        GuardedZone::spawn(loadPosLoyalty(key));
    });
}

// The number is taken by value: the coroutine needs its own copy after the caller's is gone.
QCoro::Task<void> ManualBillController::loadPosLoyalty(QString mobile)
{
    // The controller can be deleted during the wait, so both paths test this before they touch a
    // member.
    QPointer<ManualBillController> self(this);
    _bill->setPosLoyaltyLoading(true);
    try {
        const LoyaltyProgressResponse answer = co_await _api->getLoyaltyCustomer(mobile);
        if (!self)
            co_return;
        if (_loyaltyMobile == mobile)
            _bill->setPosLoyaltyProgress(answer.data);
    } catch (...) {
        if (!self)
            co_return;
        if (_loyaltyMobile == mobile)
            _bill->setPosLoyaltyProgress(std::nullopt);
    }
    _bill->setPosLoyaltyLoading(false);
}

void ManualBillController::_resetPosLoyalty()
{
    // Clearing the key also makes a running lookup's answer fail its comparison, and lets the same
    // number be looked up again.
    _loyaltyDebounce->stop();
    _loyaltyMobile.clear();
    _bill->clearPosLoyalty();
}

void ManualBillController::setSkipTableSelection(bool skip)
{
    _bill->setSkipTableSelection(skip);
    StorageService().write(QStringLiteral("pos_skip_table_selection"), Json(skip));
}
