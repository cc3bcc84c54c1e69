#include "features/tunzo_user/widgets/guest_reach.h"

namespace
{

GuestReach &current()
{
    static GuestReach reach;
    return reach;
}

} // namespace

void GuestReach::install(GuestReach reach)
{
    current() = std::move(reach);
}

const GuestReach &GuestReach::installed()
{
    return current();
}
