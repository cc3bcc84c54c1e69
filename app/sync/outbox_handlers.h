#pragma once
// The outbox handlers by record type, filled by the composition root before the first drain:
//
//   OutboxHandlers::instance().add(QLatin1String(OutboxType::http), std::make_shared<HttpOutboxHandler>());
//
// The drain fails a record of a type nobody registered ("Unknown outbox type: …"), so every type must be
// registered before the first drain.

#include "sync/outbox_handler.h"

#include <QList>
#include <QString>
#include <memory>
#include <utility>

class OutboxHandlers
{
public:
    // The registered instance (created on first use).
    static OutboxHandlers &instance();

    // One handler may serve several types; a second handler for a type replaces the first.
    void add(const QString &type, std::shared_ptr<OutboxHandler> handler);
    // None for a type nobody registered.
    OutboxHandler *find(const QString &type) const;
    // Every registered handler once, in the order of registration.
    QList<OutboxHandler *> all() const;

private:
    QList<std::pair<QString, std::shared_ptr<OutboxHandler>>> _byType;
};
