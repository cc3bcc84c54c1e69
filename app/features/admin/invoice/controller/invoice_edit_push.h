#pragma once
// How a date or customer edit of a created invoice reaches the backend. A server invoice (a 24-character
// identifier) is sent at once while online; offline, or when the backend cannot be reached, the edit is
// queued as an "http" outbox record. An invoice a counter bill saved offline (a "dev-" identifier) is always
// queued, and its record waits for the bill: it is replayed against the invoice the backend made for that
// bill. Any other identifier names no backend invoice, so the edit stays on this device.
//
//   InvoiceEditOutcome outcome = co_await InvoiceEditPush::push(api, sync, invoiceId, body);

#include "core/models/json_value.h"

#include <QString>
#include <optional>
#include <qcorotask.h>

class ApiService;
class SyncController;

enum class InvoiceEditOutcome {
    sent,
    queued,
    keptLocal, // no backend invoice to address
    refused,   // the backend refused it, or it could neither be sent nor queued; reported to the user
};

namespace InvoiceEditPush
{

inline constexpr qsizetype kServerIdLength = 24;

bool isProvisionalId(const QString &id);
bool isServerId(const QString &id);

// The outbox record's path: "/api/invoices/{id}" for a provisional invoice, else the identifier as one
// percent-encoded segment.
QString queuedPath(const QString &id);
// The provisional invoice's dependency: the identifier the bill's acceptance recorded for its invoice.
QString queuedDependency(const QString &id);

// Sends or queues `body` for invoice `id`. A refusal is logged and shown through the error handler.
QCoro::Task<InvoiceEditOutcome> push(ApiService &api, SyncController *sync, std::optional<QString> id,
                                     Json body);

} // namespace InvoiceEditPush
