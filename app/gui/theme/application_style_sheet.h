#pragma once
// The one style sheet and palette of the application, built from the theme tokens.
//
// Widgets take their look from a role and a state (dynamic properties, set with `StyleRole`), from their
// class or from their object name; the rules below style them.
//   role on buttons:  primary, secondary, danger, text, link, bare, icon, chip, tab, option, page (a page
//   number) role on fields:   field (a line edit, combo box, spin box or text edit), fieldBox (the frame
//   around an editor) role on frames:   card, dialog, sheet, popup, panel, surface, row, tile, drawer,
//   appBar, scrim, divider;
//                     bare on a scroll area (only its content shows)
//   role on labels:   title, body, caption, hint, placeholder, error, accent, note, tag, onPrimary, onDrawer,
//                     onDrawerMuted
//   state:            selected, current (a page number), focused, error, hovered (a row), plain (a card
//   without
//                     border); empty for none
//   more frames:      rule (a filled line), modal (a white dialog card), footer, sidePanel, pill (a count),
//                     switch (a check box), link (a combo box), band (a pale grey band between sections)
//   tone (`StyleRole::setTone`): the text colour, or with role tint, solid, dot or outline the fill or
//                     outline of a chip, dot or button
//   feature parts:    segments and segment (tabs on a track), field on a button (a picker drawn as a field;
//                     state empty), choice (an outlined choice), popupList and listRow (state last); segment,
//                     choice and listRow take selected. Glyph on a tool button (state muted) and meter on a
//                     progress bar take a tone
//   kit and frame:    the backdrop property (`StyleRole::setBackdrop`: surface, card, dashboard, appBar,
//                     customerCard) fills a page, a bar or a field box; handle (a sheet's grab bar);
//                     accentCard (a guest card outlined in its tone); navPill and navLabel (selected);
//                     hoverBox (hovered); busy on a primary button (disabled while its task runs);
//                     light on a meter (a white track)
// Menus, tool tips, scroll bars and combo box lists are styled by class.

#include "gui/theme/style_tokens.h"

#include <QPalette>
#include <QString>

namespace ApplicationStyle
{

// The style sheet built from `tokens`.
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
