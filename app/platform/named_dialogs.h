#pragma once
// Dialogs opened by name. The composition root registers the view that shows each dialog, and controllers
// open it through Navigation by its name, so that no controller includes a view. The name carries the
// opener's type, so a dialog opened with the wrong arguments does not compile. A dialog with no view
// registered opens nothing: its opener is empty, and the caller decides what that means.
//
//   inline constexpr DialogName<std::function<void(const QString &)>>
//   orderingOffline{"guest.orderingOffline"}; Navigation::registerDialog(orderingOffline,
//   &OrderingOfflineDialog::showUnlessDialogOpen);   // shell if (const auto open =
//   Navigation::dialog(orderingOffline)) open(message);                      // controller

#include <any>
#include <type_traits>
#include <utility>

template <class Opener> struct DialogName {
    const char *name;
};

namespace Navigation
{

namespace detail
{
void registerOpener(const char *name, std::any opener);
const std::any *opener(const char *name);
} // namespace detail

template <class Opener> void registerDialog(DialogName<Opener> dialog, std::type_identity_t<Opener> open)
{
    detail::registerOpener(dialog.name, std::move(open));
}

// The registered opener, or an empty one.
template <class Opener> Opener dialog(DialogName<Opener> dialog)
{
    const std::any *registered = detail::opener(dialog.name);
    const Opener *open = registered ? std::any_cast<Opener>(registered) : nullptr;
    return open ? *open : Opener();
}

} // namespace Navigation
