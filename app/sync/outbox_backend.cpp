/*
 * Checks the token at each call; a reference kept across a wait is not checked again.
 */
#include "sync/outbox_backend.h"

#include "services/network/http_client.h"

HttpClient &OutboxBackend::client() const
{
    if (_client.token() != _token)
        throw OutboxSessionEnded();
    return _client;
}
