#pragma once
// Sets the background a page, bar or field is filled with (the application style sheet's `backdrop`
// property), for a part that takes a theme colour from its caller: the page ("surface", white), a tinted
// card page ("card"), the admin home's page ("dashboard"), an app bar ("appBar") or a guest card
// ("customerCard").

#include "gui/theme/style_tokens.h"
#include "gui/theme/style_vocabulary.h"

#include <QColor>

class QWidget;

namespace StyleRole
{

inline constexpr char backdropProperty[] = "backdrop";

// The colour of `backdrop` in `tokens`; invalid for `none`.
QColor backdropColour(const StyleTokens &tokens, Style::Backdrop backdrop);
// The backdrop whose colour is `colour`; `none` when none has it or the colour is see-through.
Style::Backdrop backdropOf(const QColor &colour);
// Fills `widget` with `colour`: through its backdrop when one has that colour, through its palette otherwise.
void setBackdrop(QWidget *widget, const QColor &colour);

} // namespace StyleRole
