#pragma once
// Tells a lost connection (connect, send or receive time-out, connection error) from every other failure.
// Writes that may wait in the outbox take their offline path on exactly these.

#include <exception>

bool isLostConnection(const std::exception_ptr &error);
