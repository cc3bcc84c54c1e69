#pragma once
// What a failed status request means for the change shown on this device: no answer, a server error (5xx)
// or a 2xx answer that is not the backend's (a proxy's page) keeps it in the outbox for later, a refusal of
// the request itself (4xx) undoes it, anything else is left to the next reload.

#include <exception>

enum class StatusChangeOutcome { sent, refused, queue, givenUp };

StatusChangeOutcome statusChangeOutcomeOf(const std::exception_ptr &failure);
