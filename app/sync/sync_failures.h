#pragma once
// How the drain and the sync controller sort a failure.

#include "sync/local_store_fault.h"

#include <QString>
#include <exception>

// True when `error` holds an exception of type E or of a type derived from it.
template <class E> bool failureIs(const std::exception_ptr &error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const E &) {
        return true;
    } catch (...) {
    }
    return false;
}

// True for failures after which the record is tried again later: no answer, 401, a status of 500 and up, or
// a 2xx answer that is not the endpoint's answer.
bool isRetryLaterFailure(const std::exception_ptr &error);
// True for a failure of the local database (locked, read-only, full, damaged). It is never the backend's
// rejection: no record is failed for it, and trying the same work again at once does not help.
bool isLocalStoreFailure(const std::exception_ptr &error);
// The fault a failure of the local database or of the drain's lock file shows; none for any other failure.
LocalStoreFault localStoreFaultOf(const std::exception_ptr &error);
// The text kept as a failed record's lastError.
QString failureText(const std::exception_ptr &error);
