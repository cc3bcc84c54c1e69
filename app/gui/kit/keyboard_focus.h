#pragma once
// Whether a widget that paints itself shows a focus frame: when it has the focus and the keyboard (Tab or a
// shortcut) moved focus in its window, the rule Qt's own styles draw their focus frames by. A button that a
// click or the page's start focused shows none.

class QWidget;

namespace KeyboardFocus
{

bool shows(const QWidget *widget);

} // namespace KeyboardFocus
