#include "features/tunzo_user/controller/guest_dialogs.h"

namespace
{

GuestDialogs &dialogs()
{
    static GuestDialogs installedDialogs;
    return installedDialogs;
}

} // namespace

void GuestDialogs::install(GuestDialogs installing)
{
    dialogs() = std::move(installing);
}

const GuestDialogs &GuestDialogs::installed()
{
    return dialogs();
}
