#include "gui/kit/responsive_switch.h"

#include "gui/helpers/helpers.h"

#include <QStackedWidget>
#include <QVBoxLayout>
#include <QVariant>

namespace
{
// The size policy a layout was built with, given back when it is shown again.
constexpr char kOwnPolicy[] = "responsiveSwitchOwnPolicy";
} // namespace

ResponsiveSwitch::ResponsiveSwitch(Builder desktop, Builder mobile, QWidget *parent)
    : ResponsiveSwitch(std::move(desktop), std::move(mobile), Options{}, parent)
{
}

ResponsiveSwitch::ResponsiveSwitch(Builder desktop, Builder mobile, Options options, QWidget *parent)
    : QWidget(parent), _buildDesktop(std::move(desktop)), _buildMobile(std::move(mobile)), _options(options),
      _layouts(new QStackedWidget)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_layouts);
    choose();
}

QWidget *ResponsiveSwitch::shown() const
{
    return _layouts->currentWidget();
}

bool ResponsiveSwitch::showsDesktop() const
{
    return _desktop && shown() == _desktop;
}

void ResponsiveSwitch::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    choose();
}

int ResponsiveSwitch::decidingWidth() const
{
    if (_options.width == Width::own)
        return width();
    return isVisible() ? window()->width() : Helpers::width();
}

void ResponsiveSwitch::choose()
{
    const int minWidth = _options.minWidth > 0 ? _options.minWidth : Helpers::kDesktopMinWidth;
    const bool desktop = decidingWidth() >= minWidth;
    QPointer<QWidget> &wanted = desktop ? _desktop : _mobile;
    if (wanted && shown() == wanted)
        return;
    if (!wanted) {
        wanted = (desktop ? _buildDesktop : _buildMobile)();
        wanted->setProperty(kOwnPolicy, QVariant::fromValue(wanted->sizePolicy()));
        _layouts->addWidget(wanted);
    }
    _layouts->setCurrentWidget(wanted);
    wanted->setSizePolicy(wanted->property(kOwnPolicy).value<QSizePolicy>());
    QPointer<QWidget> &other = desktop ? _mobile : _desktop;
    // A stack is as large as its largest page: the layout kept aside asks for no room, so a narrow window
    // is never held at the wide layout's width.
    if (other)
        other->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The layout this switch sits in measures it again (it keeps the sizes it last read).
    updateGeometry();
    if (_options.otherLayout == OtherLayout::rebuilt && other) {
        // Deleted later: the resize that switches may come from inside the old layout's own handlers. It
        // leaves the tree at once, so nothing finds it among this switch's children meanwhile.
        _layouts->removeWidget(other);
        other->hide();
        other->setParent(nullptr);
        other->deleteLater();
        other = nullptr;
    }
}
