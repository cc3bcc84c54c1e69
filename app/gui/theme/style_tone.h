#pragma once
// Sets the tone a widget is coloured in (the application style sheet's `tone` property): a semantic colour
// ("primary", "success", "warning", "danger", "neutral" ...) or an order, bill or table status ("pending",
// "paid", "occupied" ...). The role decides how the tone shows: as the text colour, a tinted chip ("tint"),
// a filled chip or button ("solid"), a dot ("dot"), an outline ("outline"), a glyph or a meter.

#include "gui/theme/style_tokens.h"
#include "gui/theme/style_vocabulary.h"

#include <QColor>
#include <QString>

class QWidget;

namespace StyleRole
{

inline constexpr char toneProperty[] = "tone";

// Sets the tone; `Style::Tone::none` clears it.
void setTone(QWidget *widget, Style::Tone tone);

// The colour of `tone` in `tokens`; invalid for `none`.
QColor toneColour(const StyleTokens &tokens, Style::Tone tone);
// The colour of `tone` in the standard theme, for a part drawn in it rather than styled by the sheet; invalid
// for `none`.
QColor toneColour(Style::Tone tone);

// The tone whose colour is `colour` (compared without alpha), for a part that takes a theme colour from its
// caller; a colour of the former tones gives the tone that replaced it, any other colour `none`.
Style::Tone toneOf(const QColor &colour);

} // namespace StyleRole
