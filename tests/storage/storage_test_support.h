#pragma once
// Small helpers of the storage tests: run a task to its end, and the registered services of one test.

#include "platform/get.h"
#include "platform/in_memory_credential_store.h"
#include "services/local_db_service/local_database_service.h"
#include "services/storage_service/key_value_container.h"
#include "services/storage_service/storage_service.h"

#include <QEventLoop>
#include <exception>
#include <optional>
#include <qcorotask.h>

namespace storage_test_detail
{

template <class T>
QCoro::Task<void> finish(QCoro::Task<T> &task, std::optional<T> &result, std::exception_ptr &error,
                         bool &done, QEventLoop &loop)
{
    try {
        result.emplace(co_await std::move(task));
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}

inline QCoro::Task<void> finish(QCoro::Task<void> &task, std::exception_ptr &error, bool &done,
                                QEventLoop &loop)
{
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}

} // namespace storage_test_detail

// Runs the task to its end in a nested event loop and returns its result or rethrows its failure
// (QCoro::waitFor would wait for ever on a failed task).
template <class T> T await(QCoro::Task<T> task)
{
    QEventLoop loop;
    std::optional<T> result;
    std::exception_ptr error;
    bool done = false;
    auto runner = storage_test_detail::finish(task, result, error, done, loop);
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

inline void await(QCoro::Task<void> task)
{
    QEventLoop loop;
    std::exception_ptr error;
    bool done = false;
    auto runner = storage_test_detail::finish(task, error, done, loop);
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
}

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
