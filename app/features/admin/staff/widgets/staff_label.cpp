/*
 * Creates a styled, wrapping QLabel in one call for the staff widgets.
 */
#include "features/admin/staff/widgets/staff_label.h"

#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"

#include <QLabel>

QLabel *staffLabel(const QString &text, const QString &objectName, Style::Role role, QWidget *parent,
                   int pixelSize, QFont::Weight weight)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    StyleRole::set(label, role);
    // Zero keeps the font the label already has, and `weight` is then ignored too.
    if (pixelSize > 0)
        label->setFont(AppTheme::font(pixelSize, weight));
    return label;
}
