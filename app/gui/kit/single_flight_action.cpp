#include "gui/kit/single_flight_action.h"

#include "platform/guarded_zone.h"
#include "platform/single_flight.h"

#include <memory>

std::function<void()> singleFlightAction(std::function<QCoro::Task<void>()> work)
{
    // Shared by every copy of the handler, so a page that hands it to two buttons still runs one save.
    auto flight = std::make_shared<SingleFlight>();
    return [flight, work = std::move(work)] {
        if (!flight->isRunning())
            GuardedZone::spawn(flight->run(work));
    };
}
