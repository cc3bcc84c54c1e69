#pragma once
// Resolves a record's `dependsOn` (the client identifier of an earlier record, usually a counter bill made
// offline) to the backend's identifier of what that record created.
//
// A record whose acceptance created more than one thing (a counter bill: the order and its invoice) keeps the
// further identifiers under a part name; a dependant names the one it needs as "<clientId>#<part>":
//
//   dependsOn = outboxDependencyKey(billClientId, QStringLiteral("invoice")); // "dev-…#invoice"

#include <QString>
#include <optional>
#include <qcorotask.h>

// The key of the identifier map under which `part` of what record `clientId` created is kept.
QString outboxDependencyKey(const QString &clientId, const QString &part);

// The server identifier, or none: the dependency is still pending (the record waits for a later pass), or it
// failed, is gone or synced without an identifier (the record `clientId` is then marked failed here).
QCoro::Task<std::optional<QString>> resolveOutboxDependency(QString clientId, QString dependsOn);
