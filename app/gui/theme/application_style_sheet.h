#pragma once
// The one style sheet and palette of the application, built from the theme tokens. The sheet is the template
// application.qss (a resource) with every ${token} replaced by its value and its tone rules written once per
// tone; widgets take their look from the words of style_vocabulary.h.

#include "gui/theme/style_tokens.h"

#include <QPalette>
#include <QString>

namespace ApplicationStyle
{

// The style sheet built from `tokens`. A reference to no token stays in it as written.
QString styleSheet(const StyleTokens &tokens);

// The palette built from `tokens` on top of `base`: text, window, base, button and tool tip colours from the
// tokens, so no text falls back to a default that matches its background.
QPalette palette(const StyleTokens &tokens, const QPalette &base);

// Sets the standard tokens' palette and style sheet on the running application (a sheet it already has is
// not parsed again).
void install();
// Sets the standard tokens' palette only: the first page the program paints (the splash) needs no more, and
// parsing the sheet would delay it.
void installPalette();

} // namespace ApplicationStyle
