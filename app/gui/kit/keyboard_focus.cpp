/*
 * Combines the widget's own focus with a flag kept on its window.
 */
#include "gui/kit/keyboard_focus.h"

#include <QWidget>

namespace KeyboardFocus
{

bool shows(const QWidget *widget)
{
    return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

} // namespace KeyboardFocus
