/*
 * Shows an icon in a fixed 40 by 40 cell and scales it from 1.0 to 1.1 as HoverLift's progress
 * goes from 0 to 1. A tap calls openMenu(), which has the stored filler rebuild the menu and then
 * places it under the icon.
 */
#include "gui/frame/header_icon_button.h"

#include "gui/kit/hover_lift.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"

#include <QHBoxLayout>
#include <QMenu>

HeaderIconButton::HeaderIconButton(AppIcon icon, const QString &tooltip, QWidget *parent)
    : HoverWidget(parent), _icon(new IconView(icon, AppTheme::primary, 24, this)),
      _grow(new HoverLift(
          200, [this](qreal p) { _icon->setScale(1.0 + 0.1 * p); }, this))
{
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setFixedSize(40, 40);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _icon->setFixedSize(28, 28);
    layout->addWidget(_icon, 0, Qt::AlignCenter);
    setOnTap([this] { openMenu(); });
}

void HeaderIconButton::setMenuBuilder(std::function<void(QMenu *)> fill)
{
    _fill = std::move(fill);
}

void HeaderIconButton::openMenu()
{
    // Made on the first opening and reused after that; until then menu() returns null.
    if (!_menu) {
        _menu = new QMenu(this);
        _menu->setObjectName(objectName() + QStringLiteral("Menu"));
        // The application style sheet draws the menu with rounded corners; outside them the window stays
        // clear instead of black.
        _menu->setAttribute(Qt::WA_TranslucentBackground);
        _menu->setWindowFlag(Qt::FramelessWindowHint);
        _menu->setWindowFlag(Qt::NoDropShadowWindowHint);
    }
    _menu->clear();
    if (_fill)
        _fill(_menu);
    // Measured after filling, because the width depends on the entries. A 180 wide menu under the
    // 40 wide icon starts at x = -140, so the right edges meet.
    _menu->popup(mapToGlobal(QPoint(width() - _menu->sizeHint().width(), kMenuOffset)));
}

void HeaderIconButton::onHoverChanged(bool hovered)
{
    _grow->setTarget(hovered);
}
