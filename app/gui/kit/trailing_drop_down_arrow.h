#pragma once
// The small drop-down arrow after the text of a button that opens a choice (a category, a variant, a status,
// a sort order). Unless the caller names a colour, the arrow is drawn in the button's text colour, the one
// its role, state and tone give it in the style sheet, and follows that colour when the state or tone
// changes (a chip filled when selected turns its arrow white with its text).
//
//   TrailingDropDownArrow::trail(statusChip, {.side = 12});
//   TrailingDropDownArrow::trail(sortButton, {.colour = AppTheme::greyText});

#include <QColor>

class IconView;
class QAbstractButton;
class QPushButton;

namespace TrailingDropDownArrow
{

struct Look {
    int side = 16;
    QColor colour; // invalid: the button's text colour
};

// The arrow as the button's own icon, drawn after its text: the button lays out right to left, and a tool
// button shows its text beside the icon.
void trail(QAbstractButton *button, Look look = {});

// The arrow at the right end of a button whose text runs from the left, for a button that shows an icon of
// its own before the text; the button grows by the arrow's width. The arrow is named "dropDownArrow".
IconView *pin(QPushButton *button, Look look = {});

} // namespace TrailingDropDownArrow
