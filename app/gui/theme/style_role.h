#pragma once
// Sets the role or state a widget is styled by (the application style sheet's `role` and `state`
// properties) and lets the style sheet apply it at once.

#include <QString>

class QWidget;

namespace StyleRole
{

inline constexpr char roleProperty[] = "role";
inline constexpr char stateProperty[] = "state";

// Sets the role (for example "primary", "field", "card").
void set(QWidget *widget, const QString &role);
// Sets the state ("selected", "error", "focused" ...); an empty state clears it.
void setState(QWidget *widget, const QString &state);
// Sets the state `state` when `on`, no state otherwise.
void setState(QWidget *widget, const QString &state, bool on);

} // namespace StyleRole
