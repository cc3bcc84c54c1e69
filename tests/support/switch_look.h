#pragma once
// Whether the style sheet draws a check box as a switch: a track wider than tall, where a check box is
// square.

#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionButton>

namespace WidgetTest
{

inline bool drawnAsSwitch(const QCheckBox *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    return indicator.width() > indicator.height();
}

} // namespace WidgetTest
