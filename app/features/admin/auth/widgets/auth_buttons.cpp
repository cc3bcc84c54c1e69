/*
 * Builds the two kinds of button the sign-in forms use. The look comes from the style role set on
 * each, and the object name lets style sheets and lookups find it; connecting the click is left to
 * the caller.
 */
#include "features/admin/auth/widgets/auth_buttons.h"

#include "features/admin/auth/widgets/auth_style.h"
#include "gui/theme/style_role.h"

#include <QPushButton>

namespace AuthButtons
{

// The parent, when given, owns the button; with a null parent the caller must place it in a layout
// or delete it.
QPushButton *submit(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setFixedHeight(AuthStyle::buttonHeight);
    button->setCursor(Qt::PointingHandCursor);
    StyleRole::set(button, Style::Role::primary);
    return button;
}

QPushButton *link(const QString &text, const QString &objectName, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    // Flat, so that no button frame is drawn around the text.
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    StyleRole::set(button, Style::Role::link);
    return button;
}

} // namespace AuthButtons
