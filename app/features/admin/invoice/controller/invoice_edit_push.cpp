/*
 * Decides whether an invoice edit goes to the backend, into the outbox or nowhere, and answers
 * with the outcome. push() sorts the identifier first, then sends directly unless the invoice is
 * provisional or the app is known to be offline, and falls back to queue() when the connection
 * fails on the way. Errors are shown to the user here, so a caller has just the outcome to act on.
 */
#include "features/admin/invoice/controller/invoice_edit_push.h"

#include "core/models/common_response.h"
#include "platform/dev_log.h"
#include "platform/exception_text.h"
#include "platform/user_feedback.h"
#include "services/network/api_service.h"
#include "services/network/http_exception.h"
#include "services/network/http_request.h"
#include "sync/outbox_dependency.h"
#include "sync/sync_controller.h"

#include <stdexcept>

namespace InvoiceEditPush
{
namespace
{

const QString kProvisionalPrefix = QStringLiteral("dev-");
const QString kInvoicesPath = QStringLiteral("/api/invoices/");

QCoro::Task<InvoiceEditOutcome> queue(SyncController *sync, QString id, Json body)
{
    if (!sync) {
        devLog(QStringLiteral("⚠️ Invoice edit not queued: no outbox"));
        UserFeedback::instance().showError(
            std::make_exception_ptr(std::runtime_error("Invoice edit could not be saved offline")));
        co_return InvoiceEditOutcome::refused;
    }
    // A server identifier is already in the path and needs no dependency. A provisional one leaves
    // "{id}" in the path, and this key ties the record to the bill it waits for.
    std::optional<QString> dependsOn;
    if (isProvisionalId(id))
        dependsOn = queuedDependency(id);
    try {
        auto queueing = sync->enqueueHttp(QStringLiteral("invoice"), QStringLiteral("PUT"), queuedPath(id),
                                          std::move(body), dependsOn);
        co_await std::move(queueing);
    } catch (...) {
        UserFeedback::instance().showError(std::current_exception());
        co_return InvoiceEditOutcome::refused;
    }
    co_return InvoiceEditOutcome::queued;
}

} // namespace

bool isProvisionalId(const QString &id)
{
    return id.startsWith(kProvisionalPrefix);
}

bool isServerId(const QString &id)
{
    // Length is the whole test. "dev-" followed by 20 characters is also 24 long, which is why
    // push() and queuedPath() ask about the prefix first.
    return id.size() == kServerIdLength;
}

QString queuedPath(const QString &id)
{
    if (isProvisionalId(id))
        return kInvoicesPath + QStringLiteral("{id}");
    return kInvoicesPath + pathSegment(id);
}

QString queuedDependency(const QString &id)
{
    return outboxDependencyKey(id, QStringLiteral("invoice"));
}

QCoro::Task<InvoiceEditOutcome> push(ApiService &api, SyncController *sync, std::optional<QString> id,
                                     Json body)
{
    if (!id || id->isEmpty() || (!isProvisionalId(*id) && !isServerId(*id)))
        co_return InvoiceEditOutcome::keptLocal;
    // Without a sync controller the connection state is unknown, so a server invoice is tried
    // directly.
    if (isProvisionalId(*id) || (sync && !sync->isOnline())) {
        auto queueing = queue(sync, *id, std::move(body));
        co_return co_await std::move(queueing);
    }
    // C++ forbids co_await inside a catch handler, so the exception is kept and the queueing
    // happens after the block.
    std::exception_ptr failure;
    try {
        // The body is passed without a move because the fallback below may still have to queue it.
        auto sending = api.updateInvoice(*id, body);
        co_await std::move(sending);
        co_return InvoiceEditOutcome::sent;
    } catch (...) {
        failure = std::current_exception();
    }
    // Just a lost connection is worth queueing; other failures are reported and answered as
    // refused, which lets the caller restore the old values.
    if (isConnectionLoss(failure)) {
        auto queueing = queue(sync, *id, std::move(body));
        co_return co_await std::move(queueing);
    }
    devLog(QStringLiteral("❌ Invoice edit rejected by server: ") + exceptionText(failure));
    UserFeedback::instance().showError(failure);
    co_return InvoiceEditOutcome::refused;
}

} // namespace InvoiceEditPush
