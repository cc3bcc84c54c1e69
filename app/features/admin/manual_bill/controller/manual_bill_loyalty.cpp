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

void ManualBillController::_onMobileChangedForLoyalty(const QString &mobile)
{
    const QString key = loyaltyKey(mobile);
    if (key == _loyaltyMobile)
        return;
    _loyaltyMobile = key;
    _loyaltyDebounce->stop();
    if (_selectedPosReward.value()) {
        _selectedPosReward = std::nullopt;
        Q_EMIT cartItemsChanged();
    }
    if (key.isEmpty() || isOneDigitRepeated(key)) {
        _posLoyaltyProgress = std::nullopt;
        return;
    }
    _loyaltyDebounce->start(400ms, [this, key] {
        _loyaltyDebounce->stop();
        GuardedZone::spawn(loadPosLoyalty(key));
    });
}

QCoro::Task<void> ManualBillController::loadPosLoyalty(QString mobile)
{
    QPointer<ManualBillController> self(this);
    _isPosLoyaltyLoading = true;
    try {
        const LoyaltyProgressResponse answer = co_await _api->getLoyaltyCustomer(mobile);
        if (!self)
            co_return;
        if (_loyaltyMobile == mobile)
            _posLoyaltyProgress = answer.data;
    } catch (...) {
        if (!self)
            co_return;
        if (_loyaltyMobile == mobile)
            _posLoyaltyProgress = std::nullopt;
    }
    _isPosLoyaltyLoading = false;
}

void ManualBillController::togglePosReward(const LoyaltyReward &reward)
{
    const auto applied = _selectedPosReward.value();
    if (applied && applied->rewardId == reward.rewardId)
        _selectedPosReward = std::nullopt;
    else
        _selectedPosReward = reward;
    Q_EMIT cartItemsChanged();
}

void ManualBillController::_resetPosLoyalty()
{
    _loyaltyDebounce->stop();
    _loyaltyMobile.clear();
    _posLoyaltyProgress = std::nullopt;
    _selectedPosReward = std::nullopt;
}

void ManualBillController::setSkipTableSelection(bool skip)
{
    _skipTableSelection = skip;
    StorageService().write(QStringLiteral("pos_skip_table_selection"), Json(skip));
}
