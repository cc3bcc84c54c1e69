/*
 * Keeps type and handler pairs in one list that add, find and all scan in order.
 */
#include "sync/outbox_handlers.h"

#include "platform/get.h"

OutboxHandlers &OutboxHandlers::instance()
{
    return *Get::findOrPut<OutboxHandlers>([] { return new OutboxHandlers; }, true);
}

void OutboxHandlers::add(const QString &type, std::shared_ptr<OutboxHandler> handler)
{
    for (auto &[known, current] : _byType) {
        if (known == type) {
            current = std::move(handler);
            return;
        }
    }
    _byType.append({type, std::move(handler)});
}

// The registry keeps ownership: the pointer is good only while the handler stays registered.
OutboxHandler *OutboxHandlers::find(const QString &type) const
{
    for (const auto &[known, handler] : _byType) {
        if (known == type)
            return handler.get();
    }
    return nullptr;
}

QList<OutboxHandler *> OutboxHandlers::all() const
{
    QList<OutboxHandler *> distinct;
    for (const auto &entry : _byType) {
        // Without this test a handler serving two types would get afterPass twice per pass.
        if (!distinct.contains(entry.second.get()))
            distinct.append(entry.second.get());
    }
    return distinct;
}
