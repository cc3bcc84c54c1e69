#pragma once
// An icon at the start of a wrapped note label, drawn inside the note's box before its first line.

#include "gui/theme/app_icons.h"

class QLabel;

namespace NoteIcon
{
// Puts `icon` in `colour` before the text of `note` and indents the text past it.
void attach(QLabel *note, AppIcon icon, const QColor &colour);
} // namespace NoteIcon
