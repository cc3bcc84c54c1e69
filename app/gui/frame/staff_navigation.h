#pragma once
// The staff navigation rules shared by the page frame, the admin header and the bottom bar: who is signed
// in, and the fallback when a back press finds nothing to pop.

#include "core/utils/home_screen_type.h"

#include <QString>
#include <functional>

class QObject;

namespace StaffNavigation
{

// A signed-in user (the session's current user) or a non-empty stored access token.
bool isSignedIn();
// The signed-in user's role is waiter or manager (no user counts as neither).
bool isWaiterOrManager();
// The administrator's bottom bar shows while signed in, not as a waiter or manager, and once the dashboard
// home has initialised. Nothing without the admin home.
bool showsAdminBottomBar();
// Sets the selected section of the admin home (the dashboard's watcher clears the board's filters and the
// counter cart when they are left), then replaces the whole page stack with `route`.
void switchSection(HomeScreenType section, const QString &route);

// Whether a change of section now would discard work (the root installs it: a counter bill with lines).
void setWorkAtStake(std::function<bool()> atStake);
// Runs `change` at once when nothing is at stake; else asks first ("Confirmation", "Are you sure?") and runs
// it only on OK, while `context` lives. Cancel leaves everything as it is. While the question is open,
// further changes of section are ignored.
void changeSectionThen(QObject *context, std::function<void()> change);

enum class Fallback { popped, waiterHome, adminHome, none };
// Pops when the stack allows it; else sends a waiter or manager to their dashboard and an administrator off
// another section to the admin dashboard. `none` when none of these applied.
Fallback backOrHome();

} // namespace StaffNavigation
