#pragma once
// The message of a change that waits in the outbox until the backend is reachable again.

#include <QString>

inline QString savedOfflineText()
{
    return QStringLiteral("Saved offline \u2014 will sync when you're back online");
}
