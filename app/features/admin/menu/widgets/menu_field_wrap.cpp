/*
 * Hands ReflowGrid a width rule that keeps its own copy of the threshold, with 2 columns at
 * exactly that width, and packs the grid at the top.
 */
#include "features/admin/menu/widgets/menu_field_wrap.h"

#include "gui/theme/spacing.h"

#include <QGridLayout>

MenuFieldWrap::MenuFieldWrap(QList<QWidget *> boxes, int twoColumnMinWidth, QWidget *parent)
    : ReflowGrid(
          std::move(boxes), [twoColumnMinWidth](int width) { return width >= twoColumnMinWidth ? 2 : 1; },
          Qt::AlignTop, parent)
{
    setObjectName(QStringLiteral("menuFieldWrap"));
    grid()->setHorizontalSpacing(Spacing::s5);
    grid()->setVerticalSpacing(Spacing::s5);
    grid()->setAlignment(Qt::AlignTop);
}
