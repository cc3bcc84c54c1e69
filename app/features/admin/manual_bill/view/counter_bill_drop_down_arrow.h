#pragma once
// The small drop-down arrow that follows the text of the counter's buttons that open a choice.

class IconView;
class QColor;
class QPushButton;

namespace CounterBillDropDownArrow
{
// The arrow as the button's own icon, drawn after its text.
void trail(QPushButton *button, const QColor &colour);
// The arrow at the right end of a button whose text runs from the left, for a button that shows an icon of
// its own before the text; the button grows by the arrow's width.
IconView *pin(QPushButton *button, const QColor &colour);
} // namespace CounterBillDropDownArrow
