/*
 * Sorts a failed request by rethrowing its exception and catching it by type, so `failure` must
 * hold one. `sent` is not among the results here.
 */
#include "features/admin/orders/controller/status_change_outcome.h"

#include "services/network/http_exception.h"

StatusChangeOutcome statusChangeOutcomeOf(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const HttpException &error) {
        const HttpFailureKind kind = error.kind();
        if (error.isUnreadableAnswer())
            return StatusChangeOutcome::queue; // not the backend's answer: it may never have seen the change
        if (kind == HttpFailureKind::connectionTimeout || kind == HttpFailureKind::sendTimeout ||
            kind == HttpFailureKind::receiveTimeout || kind == HttpFailureKind::connectionError)
            return StatusChangeOutcome::queue;
        // Kinds other than a bad response count as code 0, which passes both limits: 503 is
        // queued, 404 is refused, 0 or 302 is given up.
        const int code = kind == HttpFailureKind::badResponse ? error.statusCode().value_or(0) : 0;
        if (code >= 500)
            return StatusChangeOutcome::queue;
        return code >= 400 ? StatusChangeOutcome::refused : StatusChangeOutcome::givenUp;
    } catch (...) {
        return StatusChangeOutcome::givenUp;
    }
}
