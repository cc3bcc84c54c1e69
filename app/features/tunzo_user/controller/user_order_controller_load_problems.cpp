// What UserOrderController does when the table information or the menu cannot be loaded: the page says
// what is wrong, and a load that failed for want of the backend, or on an answer it could not read, runs
// again on its own.

#include "features/tunzo_user/controller/user_order_controller.h"

#include "core/models/json_read.h"
#include "platform/dev_log.h"
#include "platform/exception_text.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"
#include "services/network/http_exception.h"

namespace
{

// Not reached, timed out, or a server error: the same request may well succeed later.
bool backendOutOfReach(const std::exception_ptr &failure)
{
    if (isConnectionLoss(failure))
        return true;
    try {
        std::rethrow_exception(failure);
    } catch (const HttpException &error) {
        return error.statusCode().value_or(0) >= 500;
    } catch (...) {
        return false;
    }
}

// An answer that is not a table answer, or one without what ordering needs: the next answer may be whole.
bool answerUnreadable(const std::exception_ptr &failure)
{
    if (isUnreadableAnswer(failure))
        return true;
    try {
        std::rethrow_exception(failure);
    } catch (const JsonReadError &) {
        return true;
    } catch (...) {
        return false;
    }
}

QString unreachableText()
{
    return trKey(QStringLiteral("guestBackendUnreachable"));
}

} // namespace

bool UserOrderController::noteTableLoadFailure(const std::exception_ptr &failure)
{
    if (isNotFound(failure)) {
        _tableProblem = trKey(QStringLiteral("guestTableNotFound"));
        _tableRetry.reset();
        return true;
    }
    // Table information already shown (the cached copy) stays; the guest orders from it.
    const bool unreadable = answerUnreadable(failure);
    if ((!backendOutOfReach(failure) && !unreadable) || restaurantId())
        return true;
    _tableProblem = unreadable ? trKey(QStringLiteral("guestTableUnreadable")) : unreachableText();
    const bool firstOfRun = _tableRetry.nextPause() == LoadRetry::firstPause;
    if (!firstOfRun)
        devLog(QStringLiteral("❌ Table information still not loaded: ") + exceptionText(failure));
    _tableRetry.schedule([this] { GuardedZone::spawn(getQrResponse()); });
    return firstOfRun;
}

void UserOrderController::followMenuLoad(const std::exception_ptr &failure)
{
    if (!failure) {
        _menuRetry.reset();
        _menuProblem = QString();
        return;
    }
    if (!backendOutOfReach(failure) || !menuList.value().isEmpty())
        return;
    _menuProblem = unreachableText();
    _menuRetry.schedule([this] { GuardedZone::spawn(getMenuList()); });
}
