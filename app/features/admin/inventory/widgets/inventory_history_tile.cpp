/*
 * Builds the row for one stock movement: a tinted icon, the item name with the change, the time
 * with the reason, and a conflict note and sync marker where they apply. The movement's type picks
 * one icon and colour, and that colour is shared by the icon, its square and the change text. The
 * tile is filled once from txn and does not follow later changes, so a changed movement needs a
 * new tile.
 */
#include "features/admin/inventory/widgets/inventory_history_tile.h"

#include "features/admin/inventory/widgets/inventory_status_widgets.h"
#include "features/admin/inventory/widgets/inventory_style.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace InventoryColours;

namespace
{

// Removal and wastage share the red and differ by icon; additions and opening stock share the
// green in the same way.
std::pair<AppIcon, QColor> lookOf(InventoryTxnType type)
{
    switch (type) {
    case InventoryTxnType::stockIn:
        return {AppIcon::add, AppTheme::successGreen};
    case InventoryTxnType::stockOut:
        return {AppIcon::remove, AppTheme::alertRed};
    case InventoryTxnType::wastage:
        return {AppIcon::cancel, AppTheme::alertRed};
    case InventoryTxnType::adjustment:
        return {AppIcon::settings, AppTheme::skyBlue};
    case InventoryTxnType::openingStock:
        return {AppIcon::checkCircle, AppTheme::successGreen};
    }
    // Reached only by a value that matches none of the cases; it then looks like added stock.
    return {AppIcon::add, AppTheme::successGreen};
}

} // namespace

QWidget *inventoryHistoryTile(const InventoryTxn &txn, bool compact)
{
    const auto [icon, colour] = lookOf(txn.type);
    auto *tile = new QWidget;
    tile->setObjectName(QStringLiteral("inventoryHistoryTile"));
    tile->setAccessibleName(txn.itemName + u' ' + txn.changeLabel());
    auto *row = new QHBoxLayout(tile);
    const int padding = compact ? 6 : 10;
    row->setContentsMargins(Spacing::s3, padding, Spacing::s3, padding);
    row->setSpacing(Spacing::s2);

    auto *square = new QWidget;
    square->setObjectName(QStringLiteral("txnIcon"));
    square->setAttribute(Qt::WA_StyledBackground);
    square->setFixedSize(36, 36);
    StyleRole::set(square, Style::Role::tint);
    StyleRole::setTone(square, StyleRole::toneOf(colour));
    auto *squareLayout = new QHBoxLayout(square);
    squareLayout->setContentsMargins(Spacing::s2, Spacing::s2, Spacing::s2, Spacing::s2);
    squareLayout->addWidget(new IconView(icon, colour, 20));
    row->addWidget(square, 0, Qt::AlignTop);

    auto *text = new QVBoxLayout;
    text->setSpacing(Spacing::hair);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(Spacing::s1);
    titleRow->addWidget(inventoryLabel(txn.itemName, AppTheme::textBody, QFont::Bold, AppTheme::nearBlack));
    QLabel *change = inventoryLabel(txn.changeLabel(), AppTheme::textLabel, QFont::DemiBold, colour);
    change->setObjectName(QStringLiteral("txnChange"));
    titleRow->addWidget(change, 1);
    text->addLayout(titleRow);
    QString when = Helpers::format(txn.createdAt.toLocalTime(), QStringLiteral("d MMM, h:mm a"));
    // The separator is added together with the reason, so a movement without one, or with an empty
    // one, ends after the time.
    if (txn.reason && !txn.reason->isEmpty())
        when += QStringLiteral(" • ") + *txn.reason;
    QLabel *line = inventoryLabel(when, AppTheme::textSmall, QFont::Normal, AppTheme::greyText);
    line->setObjectName(QStringLiteral("txnWhen"));
    text->addWidget(line);
    // The note needs the conflict flag as well, so a note on a movement that is not in conflict
    // stays hidden.
    if (txn.conflict && txn.conflictNote && !txn.conflictNote->isEmpty())
        text->addWidget(
            inventoryLabel(*txn.conflictNote, AppTheme::textCaption, QFont::Normal, AppTheme::amberDark));
    row->addLayout(text, 1);
    // When the helper returns null no marker is placed, and the text column keeps the remaining
    // width.
    if (QWidget *marker = inventorySyncMarker(txn.syncStatus, txn.conflict))
        row->addWidget(marker, 0, Qt::AlignVCenter);
    return tile;
}
