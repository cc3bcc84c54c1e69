#pragma once
// Small builders shared by the settings pages: the registered settings controller and the action of a Save
// button on it.

#include <functional>
#include <qcorotask.h>

class AdminProfileController;

namespace SettingsViewParts
{

// The registered settings controller; creates and registers one (not permanent) when none is.
AdminProfileController &ensureProfileController();

// The action of a Save button: runs `action` on the registered settings controller while it lives, once at a
// time (a press while it runs does nothing).
std::function<void()> saving(QCoro::Task<void> (AdminProfileController::*action)());

} // namespace SettingsViewParts
