#include "features/admin/inventory/widgets/inventory_status_widgets.h"

#include "core/theme/app_theme.h"
#include "features/admin/inventory/widgets/inventory_style.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace InventoryColours;

QWidget *inventoryQuantityText(const InventoryItem &item, int pixelSize)
{
    const QColor colour = item.isOutOfStock() ? red : item.isLowStock() ? amber : AppTheme::black;
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("inventoryQuantity"));
    const InventoryUnit &unit = item.unitInfo();
    box->setAccessibleName(unit.format(item.currentQuantity));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(
        inventoryLabel(InventoryUnit::number(item.currentQuantity), pixelSize, QFont::Bold, colour));
    row->addWidget(inventoryLabel(unit.symbol, AppTheme::textBody, QFont::Normal, AppTheme::greyText), 0,
                   Qt::AlignBottom);
    row->addStretch();
    return box;
}

QWidget *inventoryStockBadge(const InventoryItem &item)
{
    if (!item.isActive)
        return inventoryPill(trKey(QStringLiteral("invInactive")), grey);
    if (item.isOutOfStock())
        return inventoryPill(trKey(QStringLiteral("invOutOfStock")), red);
    if (item.isLowStock())
        return inventoryPill(trKey(QStringLiteral("invLowStock")), amber);
    return nullptr;
}

QWidget *inventorySyncMarker(InventorySyncState state, bool conflict)
{
    if (conflict)
        return inventoryPill(trKey(QStringLiteral("invConflict")), amber, AppIcon::warning);
    switch (state) {
    case InventorySyncState::failed:
        return inventoryPill(trKey(QStringLiteral("invFailed")), red, AppIcon::errorCircle);
    case InventorySyncState::pending:
        return inventoryPill(trKey(QStringLiteral("invPending")), blue, AppIcon::cloudOutline);
    case InventorySyncState::synced:
        break;
    }
    return nullptr;
}
