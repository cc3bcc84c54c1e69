/*
 * Keeps one of two layouts alive, checking the choice on construction and on each resize.
 */
#include "core/common/widgets/responsive_switch.h"

#include "core/helpers/helpers.h"

#include <QVBoxLayout>

ResponsiveSwitch::ResponsiveSwitch(Builder wide, Builder narrow, QWidget *parent)
    : QWidget(parent), _wide(std::move(wide)), _narrow(std::move(narrow))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    choose();
}

void ResponsiveSwitch::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    choose();
}

void ResponsiveSwitch::choose()
{
    const bool wide = Helpers::isDesktop();
    // Resizes that stay on the same side keep the view and its state; a view deleted elsewhere
    // reads as null and is built again.
    if (_shown && wide == _isWide)
        return;
    _isWide = wide;
    if (_shown) {
        _shown->hide();
        _shown->deleteLater();
    }
    _shown = wide ? _wide() : _narrow();
    layout()->addWidget(_shown);
}
