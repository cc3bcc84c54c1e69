#pragma once
// The application's accessible node lists the open pop-ups (menus, choosers, lists opened from a control)
// after its windows. Qt's own node leaves every pop-up window out, so while a menu is open a screen reader
// walking the tree from the application finds only the main window and cannot reach the menu's entries.

namespace PopupWindowsAccessible
{

// Makes the application's node list the shown pop-ups; call it once, before the first window is shown. A
// node Qt made for the application earlier is replaced.
void install();

} // namespace PopupWindowsAccessible
