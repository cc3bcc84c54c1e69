/*
 * Sets up an empty panel 230 pixels wide.
 */
#include "core/widgets/left_menu_drawer.h"

LeftMenuDrawer::LeftMenuDrawer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("leftMenuDrawer"));
    setFixedWidth(230);
    // Without this, a QWidget subclass may not paint its style sheet background.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#leftMenuDrawer { background: #EDEDF7; }"));
}
