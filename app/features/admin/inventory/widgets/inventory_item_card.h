#pragma once
// One stock item on the stock page's lists, with its one-tap quantity buttons for the list's mode. The
// desktop card keeps adjust, wastage and edit in a menu; the mobile card shows them as links.

#include "features/admin/inventory/widgets/inventory_steps.h"
#include "gui/kit/hover_card.h"

#include <QFrame>

class InventoryController;

// Follows the mouse: the border takes the status colour at half opacity (as it has at rest when the item is
// low or out of stock), 1.5 wide, and the shadow deepens, over 150 ms.
class InventoryItemCardDesktop : public HoverCard
{
    Q_OBJECT
public:
    InventoryItemCardDesktop(InventoryController &controller, const InventoryItem &item,
                             InventoryListMode mode, QWidget *parent = nullptr);
};

class InventoryItemCardMobile : public QFrame
{
    Q_OBJECT
public:
    InventoryItemCardMobile(InventoryController &controller, const InventoryItem &item,
                            InventoryListMode mode, QWidget *parent = nullptr);
};

// The row of quick-amount buttons of an item in a list mode.
QWidget *inventoryStepRow(InventoryController &controller, const InventoryItem &item, InventoryListMode mode,
                          int height, int spacing);
