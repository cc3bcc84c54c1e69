/*
 * Keeps one process-wide callback. It is called afresh on each request and nothing is cached, so a
 * later answer may differ.
 */
#include "app_services/printing/receipt_restaurant.h"

namespace
{

// The function-local static is built on first use, so it exists whenever set or current runs.
ReceiptRestaurantSource::Source &installed()
{
    static ReceiptRestaurantSource::Source source;
    return source;
}

} // namespace

void ReceiptRestaurantSource::set(Source source)
{
    installed() = std::move(source);
}

std::optional<ReceiptRestaurant> ReceiptRestaurantSource::current()
{
    const Source &source = installed();
    return source ? source() : std::nullopt;
}
