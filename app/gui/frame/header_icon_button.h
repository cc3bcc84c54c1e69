#pragma once
// A header icon that grows to 110 % while hovered and opens its pop-up menu 35 pixels below itself.

#include "gui/kit/hover_widget.h"
#include "gui/theme/app_icons.h"

class IconView;
class HoverLift;
class QMenu;

class HeaderIconButton : public HoverWidget
{
    Q_OBJECT
public:
    HeaderIconButton(AppIcon icon, const QString &tooltip, QWidget *parent = nullptr);

    // The menu is rebuilt by `fill` each time it opens.
    void setMenuBuilder(std::function<void(QMenu *)> fill);
    QMenu *menu() const { return _menu; }
    void openMenu();

    static constexpr int kMenuOffset = 35;

protected:
    void onHoverChanged(bool hovered) override;
    IconView *iconView() const { return _icon; }

private:
    IconView *_icon;
    HoverLift *_grow;
    QMenu *_menu = nullptr;
    std::function<void(QMenu *)> _fill;
};
