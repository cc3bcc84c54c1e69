#pragma once
// Resolves a record's `dependsOn` (the client identifier of an earlier record, usually a counter bill made
// offline) to the backend's identifier of what that record created.

#include <QString>
#include <optional>
#include <qcorotask.h>

// The server identifier, or none: the dependency is still pending (the record waits for a later pass), or it
// failed, is gone or synced without an identifier (the record `clientId` is then marked failed here).
QCoro::Task<std::optional<QString>> resolveOutboxDependency(QString clientId, QString dependsOn);
