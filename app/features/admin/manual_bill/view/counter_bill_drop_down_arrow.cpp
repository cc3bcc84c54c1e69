#include "features/admin/manual_bill/view/counter_bill_drop_down_arrow.h"

#include "gui/kit/icon_view.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/spacing.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace
{
constexpr int kArrowSide = 16;
}

namespace CounterBillDropDownArrow
{

void trail(QPushButton *button, const QColor &colour)
{
    button->setLayoutDirection(Qt::RightToLeft);
    button->setIconSize(QSize(kArrowSide, kArrowSide));
    button->setIcon(AppIcons::icon(AppIcon::arrowDropDown, colour));
}

IconView *pin(QPushButton *button, const QColor &colour)
{
    auto *arrow = new IconView(AppIcon::arrowDropDown, colour, kArrowSide, button);
    arrow->setObjectName(QStringLiteral("dropDownArrow"));
    auto *row = new QHBoxLayout(button);
    row->setContentsMargins(0, 0, Spacing::s2, 0);
    row->addStretch(1);
    row->addWidget(arrow, 0, Qt::AlignVCenter);
    button->setMinimumWidth(button->sizeHint().width() + kArrowSide + Spacing::s1);
    return arrow;
}

} // namespace CounterBillDropDownArrow
