#pragma once
// Waits for tasks that already run side by side (QCoro tasks start at once). Every task is waited for,
// also after one failed; the first failure is then passed on.
//
//   co_await whenAll(fetchTables(), fetchCategories());

#include <exception>
#include <qcorotask.h>
#include <vector>

inline QCoro::Task<void> whenAllOf(std::vector<QCoro::Task<void>> tasks)
{
    std::exception_ptr firstError;
    for (auto &task : tasks) {
        try {
            co_await std::move(task);
        } catch (...) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

template <class... Tasks> QCoro::Task<void> whenAll(Tasks... tasks)
{
    std::vector<QCoro::Task<void>> all;
    (all.push_back(std::move(tasks)), ...);
    co_await whenAllOf(std::move(all));
}
