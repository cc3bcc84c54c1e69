/*
 * Each function here takes a caught exception as an `exception_ptr`, rethrows it and lets the
 * catch clauses sort it by type. The results tell a caller whether to try again later, whether the
 * local store is at fault, and which text to keep.
 */
#include "sync/sync_failures.h"

#include "platform/cross_process_lock.h"
#include "services/local_db_service/sqlite_db.h"
#include "services/network/http_exception.h"

bool isRetryLaterFailure(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const HttpException &failure) {
        if (failure.isUnreadableAnswer())
            return true; // the backend may not have seen it; the idempotency key makes the retry safe
        // Without a status no answer came, so that retries, as do 401 and 503; a 404 or 422 does
        // not.
        const auto status = failure.statusCode();
        return !status || *status == 401 || *status >= 500;
    } catch (...) {
        return false;
    }
}

bool isLocalStoreFailure(const std::exception_ptr &error)
{
    return failureIs<SqliteError>(error);
}

LocalStoreFault localStoreFaultOf(const std::exception_ptr &error)
{
    try {
        // Rethrowing a null pointer is undefined behaviour, so null skips the throw and ends as
        // `none`.
        if (error)
            std::rethrow_exception(error);
    } catch (const SqliteError &failure) {
        return failure.isDiskFull() ? LocalStoreFault::diskFull : LocalStoreFault::notWritable;
    } catch (const LockFileUnavailable &failure) {
        return failure.diskFull() ? LocalStoreFault::diskFull : LocalStoreFault::notWritable;
    } catch (...) {
    }
    return LocalStoreFault::none;
}

QString failureText(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const HttpException &failure) {
        return failure.describe();
    } catch (const std::exception &failure) {
        return QString::fromUtf8(failure.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}
