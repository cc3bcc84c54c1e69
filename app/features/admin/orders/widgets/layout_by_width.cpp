/*
 * Holds one built layout at a time and replaces it through the caller's build function when a
 * resize crosses the desktop width.
 */
#include "features/admin/orders/widgets/layout_by_width.h"

#include "core/helpers/helpers.h"

#include <QResizeEvent>
#include <QVBoxLayout>

LayoutByWidth::LayoutByWidth(Build build, QWidget *parent) : QWidget(parent), _build(std::move(build))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    choose(width() >= Helpers::kDesktopMinWidth);
}

void LayoutByWidth::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool desktop = event->size().width() >= Helpers::kDesktopMinWidth;
    if (desktop != _desktop)
        choose(desktop);
}

void LayoutByWidth::choose(bool desktop)
{
    // The old layout goes before its successor is built; on the first call the pointer is null and
    // delete does nothing.
    delete _current;
    _desktop = desktop;
    _current = _build(desktop, this);
    layout()->addWidget(_current);
}
