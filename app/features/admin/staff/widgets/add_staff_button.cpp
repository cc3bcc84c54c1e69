/*
 * Creates the push button fully dressed, with translated text, icon, role and object name, but
 * leaves `clicked` unconnected, so each caller decides what a press does and where the button
 * sits.
 */
#include "features/admin/staff/widgets/add_staff_button.h"

#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "platform/translator.h"

#include <QPushButton>

QPushButton *addStaffButton(QWidget *parent)
{
    auto *add = new QPushButton(trKey(QStringLiteral("addStaff")), parent);
    add->setObjectName(QStringLiteral("addStaffButton"));
    add->setAccessibleName(trKey(QStringLiteral("addStaff")));
    add->setIcon(AppIcons::icon(AppIcon::personAdd, AppTheme::white));
    add->setCursor(Qt::PointingHandCursor);
    StyleRole::set(add, Style::Role::primary);
    return add;
}
