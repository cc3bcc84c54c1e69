/*
 * Shows a menu and a dimming shade as children of a host widget, above its other content. open()
 * builds both once, places them, raises them and registers the menu with the Navigator; close()
 * undoes the registration and hides them for reuse. An event filter on the host keeps their size
 * and stacking right in between.
 */
#include "gui/frame/side_drawer.h"

#include "gui/frame/left_menu_drawer.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "platform/navigator.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <functional>

namespace
{

// The drawer's dimming layer: a tap on it closes the drawer.
class DrawerShade : public QWidget
{
public:
    DrawerShade(QWidget *parent, std::function<void()> onTap) : QWidget(parent), _onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("drawerShade"));
        setAttribute(Qt::WA_StyledBackground);
        StyleRole::set(this, Style::Role::scrim);
    }

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        e->accept();
        _onTap();
    }

private:
    std::function<void()> _onTap;
};

} // namespace

SideDrawer::SideDrawer(QWidget *host, QString menuName)
    : QObject(host), _host(host), _menuName(std::move(menuName))
{
    host->installEventFilter(this);
}

void SideDrawer::open()
{
    if (!_menu) {
        _shade = new DrawerShade(_host, [this] { close(); });
        auto *menu = new LeftMenuDrawer(_host);
        menu->setObjectName(_menuName);
        connect(menu, &LeftMenuDrawer::closeRequested, this, &SideDrawer::close);
        _menu = menu;
    }
    place();
    _shade->show();
    _menu->show();
    // The order matters: the menu is raised last, or the shade would cover it and take its taps.
    _shade->raise();
    _menu->raise();
    // Esc closes it as it closes a dialog; the tap that closes it reaches nothing beneath.
    Navigator::instance().layerOpened(
        _menu, [this] { close(); }, _shade);
}

void SideDrawer::close()
{
    // Before the first opening there is no menu, and close() does nothing.
    if (_menu)
        Navigator::instance().layerClosed(_menu);
    if (_shade)
        _shade->hide();
    if (_menu)
        _menu->hide();
}

bool SideDrawer::isOpen() const
{
    return _menu && _menu->isVisible();
}

void SideDrawer::place()
{
    if (_shade)
        _shade->setGeometry(_host->rect());
    if (_menu)
        _menu->setGeometry(0, 0, AppTheme::drawerWidth, _host->height());
}

bool SideDrawer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != _host)
        return false;
    // While open() builds the shade and menu, the host reports them as added children too;
    // isOpen() is still false then, so the raise below is skipped. Returning false lets the host
    // handle its events as usual.
    if (event->type() == QEvent::Resize) {
        place();
    } else if (event->type() == QEvent::ChildAdded && isOpen()) {
        // A page part added while the drawer is open goes beneath it.
        _shade->raise();
        _menu->raise();
    }
    return false;
}
