#pragma once
// Sets the role or state a widget is styled by (the application style sheet's `role` and `state`
// properties) and lets the style sheet apply it at once.

#include "gui/theme/style_vocabulary.h"

#include <QString>

class QWidget;

namespace StyleRole
{

inline constexpr char roleProperty[] = "role";
inline constexpr char stateProperty[] = "state";

void set(QWidget *widget, Style::Role role);
// Sets the state; `Style::State::none` clears it.
void setState(QWidget *widget, Style::State state);
// Sets the state `state` when `on`, no state otherwise.
void setState(QWidget *widget, Style::State state, bool on);

} // namespace StyleRole
