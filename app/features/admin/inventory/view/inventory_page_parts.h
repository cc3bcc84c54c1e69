#pragma once
// What the desktop and mobile stock pages share: the body that follows the selected tab, each tab's list
// mode, the hint above a list and the items a list shows.

#include "core/models/inventory/inventory_item.h"
#include "features/admin/inventory/controller/inventory_page_state.h"
#include "features/admin/inventory/widgets/inventory_model_cards.h"
#include "features/admin/inventory/widgets/inventory_steps.h"

#include <QWidget>
#include <functional>
#include <optional>

class InventoryController;

// Builds its content for the controller's tab, and again only when the tab changes.
class InventoryTabHost : public QWidget
{
    Q_OBJECT
public:
    using Builder = std::function<QWidget *(InventoryTab)>;
    InventoryTabHost(InventoryController &controller, Builder builder, QWidget *parent = nullptr);

Q_SIGNALS:
    void tabShown(InventoryTab tab);

private:
    void show(InventoryTab tab);

    InventoryController &_controller;
    Builder _builder;
    std::optional<InventoryTab> _shown;
    QWidget *_content = nullptr;
};

// The list mode of an item tab; none for the overview and the history.
std::optional<InventoryListMode> inventoryListModeOf(InventoryTab tab);
// The help line above a list; empty for the Items tab.
QString inventoryModeHint(InventoryListMode mode);
using InventoryItemCardBuilder = std::function<QWidget *(const InventoryItem &item)>;
// The current tab's items as cards in `host` (a grid or a column, filled through `place`), following the
// controller's item model; "no items" in their place while the list is empty.
QWidget *inventoryItemCards(InventoryController &controller, QWidget *host, InventoryModelCards::Host place,
                            InventoryItemCardBuilder build);
// The history's movements as full tiles with dividers, or "No activity yet", then the footer. Follows the
// controller's history model row by row: a changed movement changes its own tile and no other.
QWidget *inventoryHistoryPanel(InventoryController &controller);
