/*
 * Builds the wide-window stock page as one column: header, strip, offline banner and, taking the
 * remaining height, an InventoryTabHost that calls bodyFor() whenever the controller's tab
 * changes. bodyFor() gives the overview on its own and puts a toolbar above the history or the
 * item grid. Parts that follow the controller's state are passed to InventoryLiveArea as builder
 * functions instead of finished widgets. These builders hold the controller by reference, so it
 * has to outlive the page.
 */
#include "features/admin/inventory/view/desktop/inventory_desktop.h"

#include "features/admin/inventory/controller/inventory_controller.h"
#include "features/admin/inventory/view/desktop/inventory_card_grid.h"
#include "features/admin/inventory/view/inventory_overview.h"
#include "features/admin/inventory/view/inventory_page_parts.h"
#include "features/admin/inventory/widgets/inventory_bars.h"
#include "features/admin/inventory/widgets/inventory_forms/inventory_sheet.h"
#include "features/admin/inventory/widgets/inventory_item_card.h"
#include "features/admin/inventory/widgets/inventory_live_area.h"
#include "features/admin/inventory/widgets/inventory_style.h"
#include "gui/frame/admin_header_widget.h"
#include "gui/frame/sub_header_bar.h"
#include "gui/kit/action_button_widget.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{

// Search, then the history type or stock filter chips, then (not for the history) the sort button; below,
// the mode's hint and, for wastage, the reason bar.
QWidget *toolbar(InventoryController &controller, std::optional<InventoryListMode> mode)
{
    auto *bar = new QWidget;
    auto *column = new QVBoxLayout(bar);
    column->setContentsMargins(Spacing::s5, Spacing::s3, Spacing::s5, Spacing::s1);
    auto *first = new QHBoxLayout;
    // The search field stands outside the live areas, so rebuilding the chips or the sort button
    // beside it doesn't replace it.
    QWidget *search = inventorySearchField(controller);
    search->setFixedWidth(320);
    first->addWidget(search);
    // An empty mode stands for the history tab, which has no list mode of its own. The flag is
    // captured by value below, since the builder can run after this function has returned.
    const bool history = !mode;
    first->addWidget(new InventoryLiveArea(controller,
                                           [&controller, history] {
                                               return history ? inventoryHistoryFilter(controller)
                                                              : inventoryFilterChips(controller);
                                           }),
                     1);
    if (!history)
        first->addWidget(
            new InventoryLiveArea(controller, [&controller] { return inventorySortButton(controller); }));
    column->addLayout(first);
    // The second row exists for stock in, stock out and wastage only; inventoryModeHint() has no
    // text for the plain item list.
    if (mode && *mode != InventoryListMode::items) {
        auto *second = new QHBoxLayout;
        second->addWidget(
            inventoryLabel(inventoryModeHint(*mode), AppTheme::textLabel, QFont::Normal, AppTheme::greyText));
        if (*mode == InventoryListMode::wastage)
            second->addWidget(
                new InventoryLiveArea(controller,
                                      [&controller] { return inventoryWastageReasonBar(controller); }),
                1);
        else
            second->addStretch();
        column->addLayout(second);
    }
    return bar;
}

// Joins the grid to the controller's item model: inventoryItemCards() gets the grid's insert and
// take as callbacks, so the grid itself knows nothing of the model. The widget returned is the box
// around the grid and its empty notice, not the grid.
QWidget *itemGrid(InventoryController &controller, InventoryListMode mode)
{
    auto *grid = new InventoryCardGrid;
    grid->setObjectName(QStringLiteral("inventoryGrid"));
    return inventoryItemCards(controller, grid,
                              {[grid](int index, QWidget *card) { grid->insertCard(index, card); },
                               [grid](int index) { return grid->takeCard(index); }},
                              [&controller, mode](const InventoryItem &item) -> QWidget * {
                                  return new InventoryItemCardDesktop(controller, item, mode);
                              });
}

// The stretch goes to the body alone, so the bar keeps its natural height and stays outside the
// body's scroll area.
QWidget *withToolbar(QWidget *bar, QWidget *body)
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(bar);
    column->addWidget(body, 1);
    return page;
}

} // namespace

InventoryDesktop::InventoryDesktop(InventoryController &controller, QWidget *parent)
    : QWidget(parent), _controller(controller)
{
    setObjectName(QStringLiteral("inventoryDesktop"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new AdminHeaderWidget(AdminHeaderWidget::Options{.showBackButton = false}));

    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new InventoryLiveArea(controller, [&controller] { return inventoryTabChips(controller); }),
                   1);
    row->addWidget(
        new InventoryLiveArea(controller, [&controller] { return inventorySyncChip(controller); }));
    auto *add = new ActionButtonWidget({.onTap = [] { openInventoryItemForm(); },
                                        .text = trKey(QStringLiteral("invAddItem")),
                                        .showIcon = true});
    add->setObjectName(QStringLiteral("inventoryAddItem"));
    add->setAccessibleName(add->text());
    row->addWidget(add);
    column->addWidget(new SubHeaderBar(strip));
    column->addWidget(
        new InventoryLiveArea(controller, [&controller] { return inventoryOfflineBanner(controller); }));
    // The host builds its first tab inside its own constructor, so bodyFor() already runs during
    // this line and may use only members that are set by now, as `_controller` is.
    column->addWidget(new InventoryTabHost(controller, [this](InventoryTab tab) { return bodyFor(tab); }), 1);
}

QWidget *InventoryDesktop::bodyFor(InventoryTab tab)
{
    // The live area's builder outlives this call. Capturing through this reference binds it to the
    // controller itself, so it needs neither the local name nor `this`.
    InventoryController &controller = _controller;
    if (tab == InventoryTab::overview)
        return new InventoryLiveArea(controller,
                                     [&controller] { return inventoryOverviewDesktop(controller); });
    const std::optional<InventoryListMode> mode = inventoryListModeOf(tab);
    // The overview has returned above, so an empty mode can only mean the history here, and below
    // this block `*mode` is sure to hold a value.
    if (!mode) {
        auto *history = new QWidget;
        auto *column = new QVBoxLayout(history);
        column->setContentsMargins(Spacing::s5, Spacing::s2, Spacing::s5, Spacing::s5);
        column->addWidget(inventoryHistoryPanel(controller));
        // Takes up the spare height, so a short history panel stays at the top instead of being
        // stretched.
        column->addStretch();
        return withToolbar(toolbar(controller, std::nullopt), inventoryScroll(history));
    }
    return withToolbar(toolbar(controller, mode), inventoryScroll(itemGrid(controller, *mode)));
}
