#include "features/admin/manual_bill/view/layout_by_window_width.h"

#include "core/helpers/helpers.h"

#include <QStackedWidget>
#include <QVBoxLayout>

LayoutByWindowWidth::LayoutByWindowWidth(Builder desktop, Builder mobile, QWidget *parent)
    : QWidget(parent), _buildDesktop(std::move(desktop)), _buildMobile(std::move(mobile)),
      _layouts(new QStackedWidget)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_layouts);
    chooseLayout();
}

bool LayoutByWindowWidth::showsDesktop() const
{
    return _desktop && _layouts->currentWidget() == _desktop;
}

void LayoutByWindowWidth::chooseLayout()
{
    const int width = isVisible() ? window()->width() : Helpers::width();
    QWidget *&shown = width >= Helpers::kDesktopMinWidth ? _desktop : _mobile;
    if (!shown) {
        shown = (width >= Helpers::kDesktopMinWidth ? _buildDesktop : _buildMobile)();
        _layouts->addWidget(shown);
    }
    _layouts->setCurrentWidget(shown);
}

void LayoutByWindowWidth::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    chooseLayout();
}
