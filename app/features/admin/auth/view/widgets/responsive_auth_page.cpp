/*
 * Holds one of two layouts at a time and swaps it when a resize changes the helper's desktop
 * answer.
 */
#include "features/admin/auth/view/widgets/responsive_auth_page.h"

#include "core/helpers/helpers.h"

#include <QVBoxLayout>

ResponsiveAuthPage::ResponsiveAuthPage(Make makeDesktop, Make makeMobile, QWidget *parent)
    : QWidget(parent), _makeDesktop(std::move(makeDesktop)), _makeMobile(std::move(makeMobile))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    build(Helpers::isDesktop());
}

void ResponsiveAuthPage::build(bool desktop)
{
    // Null on the first call, from the constructor. Later calls come from a resize event, so the
    // old layout is deleted once control is back in the event loop, not in the middle of the
    // event.
    if (_current) {
        layout()->removeWidget(_current);
        _current->deleteLater();
    }
    _desktop = desktop;
    _current = desktop ? _makeDesktop(this) : _makeMobile(this);
    layout()->addWidget(_current);
}

void ResponsiveAuthPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const bool desktop = Helpers::isDesktop();
    // Resizing within the same range keeps the widget, and with it the focus and cursor.
    if (desktop != _desktop)
        build(desktop);
}
