/*
 * Rethrows the held exception to learn its type, then sorts HTTP failures by their kind.
 */
#include "services/network/connection_failure.h"

#include "services/network/http_exception.h"

bool isLostConnection(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const HttpException &failure) {
        switch (failure.kind()) {
        case HttpFailureKind::connectionTimeout:
        case HttpFailureKind::sendTimeout:
        case HttpFailureKind::receiveTimeout:
        case HttpFailureKind::connectionError:
            return true;
        // The other kinds, such as badResponse or cancel, do not count as lost.
        default:
            return false;
        }
    } catch (...) {
        return false;
    }
}
