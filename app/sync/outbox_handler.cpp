/*
 * Default hooks that do nothing, so a handler must implement only send.
 */
#include "sync/outbox_handler.h"

QCoro::Task<void> OutboxHandler::recordAccepted(const Json &, const OutboxAccepted &)
{
    co_return;
}

void OutboxHandler::onRejected(const Json &) {}

QCoro::Task<void> OutboxHandler::afterPass()
{
    co_return;
}
