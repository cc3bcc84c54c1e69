#pragma once
// A menu item's card: picture, food-type mark and name, first variant, preparation time, and a bottom row
// with the availability switch, edit and delete. The switch shows the controller's record with the card's
// id, so it follows a change at once. The desktop and mobile cards differ only in sizes and in the variant
// tag's text.

#include "core/models/response_model/menu/common_menu_res.h"
#include "features/admin/menu/widgets/availability_switch.h"

#include <QFrame>
#include <QPointer>
#include <functional>

class AppMenuController;
class QPushButton;
class QToolButton;

class MenuItemCard : public QFrame
{
    Q_OBJECT
public:
    struct Style {
        int height;
        int radius;
        int pictureHeight;
        int markSize;
        int iconPixels;
        AvailabilitySwitch::Metrics switchMetrics;
        QString (*variantTag)(const MenuItem &);
    };
    static const Style desktop;
    static const Style mobile;

    MenuItemCard(AppMenuController *controller, MenuItem item, const Style &style, QWidget *parent = nullptr);

    const MenuItem &item() const { return _item; }
    // Re-reads the availability from the controller's record with this card's id.
    void refreshAvailability();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The controller's record with this card's id, or the card's own item.
    MenuItem shownRecord() const;
    void openEditor();
    void askToDelete();
    void listVariants();

    QPointer<AppMenuController> _controller;
    MenuItem _item;
    AvailabilitySwitch *_switch;
    QPushButton *_variantTag;
};

class MenuItemCardDesktop : public MenuItemCard
{
    Q_OBJECT
public:
    MenuItemCardDesktop(AppMenuController *controller, MenuItem item, QWidget *parent = nullptr)
        : MenuItemCard(controller, std::move(item), desktop, parent)
    {
    }
};

class MenuItemCardMobile : public MenuItemCard
{
    Q_OBJECT
public:
    MenuItemCardMobile(AppMenuController *controller, MenuItem item, QWidget *parent = nullptr)
        : MenuItemCard(controller, std::move(item), mobile, parent)
    {
    }
};
