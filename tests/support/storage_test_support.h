#pragma once
// Small helpers of the storage tests: the registered services of one test.

#include "platform/get.h"
#include "platform/in_memory_credential_store.h"
#include "services/local_db_service/local_database_service.h"
#include "services/storage_service/key_value_container.h"
#include "services/storage_service/storage_service.h"
#include "support/await_task.h"

// A keyring in memory, registered the way the program registers the real one.
inline InMemoryCredentialStore &registerMemoryKeyring()
{
    return *static_cast<InMemoryCredentialStore *>(
        Get::put<CredentialStore>(new InMemoryCredentialStore, true));
}

// Drops the registered key-value container as a restart of the program would; the next use reads the file.
inline void restartContainer()
{
    Get::remove<KeyValueContainer>(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
