#pragma once
// The two operations of the sign-in controller that the network layer needs: the silent re-login of the
// REST client and the sign-out that the error handler starts on a 401. The sign-in controller installs
// both while it is registered and clears them when it is removed; an empty hook means no sign-in controller
// is registered.

#include <QString>
#include <functional>
#include <optional>
#include <qcorotask.h>

namespace SessionHooks
{

// Signs in again with the kept credentials; yields the new access token (already stored) or none.
using Relogin = std::function<QCoro::Task<std::optional<QString>>()>;
// Starts the sign-out and returns without waiting for it.
using SignOut = std::function<void()>;

void setRelogin(Relogin relogin);
void setSignOut(SignOut signOut);
const Relogin &relogin();
const SignOut &signOut();

} // namespace SessionHooks
