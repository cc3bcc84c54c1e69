#pragma once
// Buttons that show only an icon are read by what they do. A button its maker left without a name and
// without words, showing a glyph of the program's icon set, is named by the glyph's action from the
// translation table ("Close" for the cross, "Edit" for the pencil, "Delete" for the bin) in the language
// shown, and named again when the language changes; a line edit's clear button is named "Clear". A name the
// maker gives always wins.

#include "gui/theme/app_icons.h"

#include <QString>

namespace IconButtonNames
{

// Names such buttons as they are first shown; call it once, before the first window is shown.
void install();
// The translation key of what a button showing `glyph` alone does; empty for a glyph that says no action.
QString actionKey(AppIcon glyph);

} // namespace IconButtonNames
