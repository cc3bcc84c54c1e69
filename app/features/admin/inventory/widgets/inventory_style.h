#pragma once
// The stock page's status colour of an item and the small pill label the cards, tiles and chips share.

#include "core/models/inventory/inventory_item.h"
#include "gui/kit/hover_card.h"
#include "gui/theme/app_icons.h"

#include <QColor>
#include <QWidget>
#include <optional>

namespace InventoryColours
{
// Red when out of stock, amber when low, teal otherwise.
QColor statusOf(const InventoryItem &item);
} // namespace InventoryColours

// A rounded label tinted with the colour at 12 %, with an optional small icon.
QWidget *inventoryPill(const QString &text, const QColor &colour, std::optional<AppIcon> icon = std::nullopt);
// The look of the stock page's hover cards: at rest a 1-pixel border in `border`; under the mouse a
// 1.5-pixel border in `colour` at half opacity and a deeper shadow, over 150 ms.
HoverCard::Look inventoryHoverLook(const QColor &border, const QColor &colour);
// A label with the given pixel size, weight and colour.
class QLabel;
class QScrollArea;
QLabel *inventoryLabel(const QString &text, int pixelSize, QFont::Weight weight, const QColor &colour);
// A frameless vertical scroll area around the content.
QScrollArea *inventoryScroll(QWidget *content);
