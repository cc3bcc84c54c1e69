/*
 * Stacks the narrow stock page from a strip of tab chips, an offline banner and a tab host, with
 * the add button floating over them outside the layout. The tab host gets a tab's content from
 * bodyFor(), and its tabShown signal shows or hides the button and puts it back in its corner.
 * Parts that mirror the controller's state sit in live areas that hold a builder, while the
 * scrolling page around them stays. Pulling a body down starts a sync through a guarded pointer to
 * the controller.
 */
#include "features/admin/inventory/view/mobile/inventory_mobile.h"

#include "features/admin/inventory/controller/inventory_controller.h"
#include "features/admin/inventory/view/inventory_overview.h"
#include "features/admin/inventory/view/inventory_page_parts.h"
#include "features/admin/inventory/widgets/inventory_bars.h"
#include "features/admin/inventory/widgets/inventory_forms/inventory_sheet.h"
#include "features/admin/inventory/widgets/inventory_item_card.h"
#include "features/admin/inventory/widgets/inventory_live_area.h"
#include "features/admin/inventory/widgets/inventory_style.h"
#include "gui/frame/sub_header_bar.h"
#include "gui/kit/action_button_widget.h"
#include "gui/kit/pull_to_refresh.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{

// The floating button's distance from the page's right and bottom edges.
constexpr int inventoryAddButtonInset = 16;

// The search field taking the free width, then (unless asked not to) the sort button.
QWidget *searchRow(InventoryController &controller, bool showSort = true)
{
    // The search field is placed directly and only the sort button goes into a live area, so a
    // change in the controller's state does not replace the field while someone types in it.
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(inventorySearchField(controller), 1);
    if (showSort)
        layout->addWidget(
            new InventoryLiveArea(controller, [&controller] { return inventorySortButton(controller); }));
    return row;
}

// The label takes the row's free width even when the hint is empty, as on the history tab, which
// keeps the sync chip at the right end.
QWidget *hintAndSyncRow(InventoryController &controller, const QString &hint)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(inventoryLabel(hint, AppTheme::textSmall, QFont::Normal, AppTheme::greyText), 1);
    layout->addWidget(
        new InventoryLiveArea(controller, [&controller] { return inventorySyncChip(controller); }));
    return row;
}

QWidget *cardList(InventoryController &controller, InventoryListMode mode)
{
    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("inventoryCardList"));
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::s2);
    // The builder captures mode by value because it is kept for cards that the item model brings
    // after this function has returned.
    return inventoryItemCards(controller, list, inventoryColumnHost(column),
                              [&controller, mode](const InventoryItem &item) -> QWidget * {
                                  return new InventoryItemCardMobile(controller, item, mode);
                              });
}

// Takes the pointer by value, so the coroutine keeps its own copy in its frame. The controller is
// checked as the sync starts; if it is gone, the task ends without doing anything.
QCoro::Task<> syncWhileAlive(QPointer<InventoryController> controller)
{
    if (controller)
        co_await controller->syncNow();
}

// One scrolling list of the parts, with `bottomRoom` under the last; pulling it down past its top runs
// "Sync Now".
QWidget *page(InventoryController &controller, const QList<QWidget *> &parts, int bottomRoom)
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, bottomRoom);
    column->setSpacing(Spacing::s2);
    for (QWidget *part : parts)
        column->addWidget(part);
    // The stretch takes the spare height, so a short list stays at the top instead of being spread
    // over the page.
    column->addStretch();
    QPointer<InventoryController> guard(&controller);
    return new PullToRefresh(
        {.child = inventoryScroll(content), .onRefresh = [guard] { return syncWhileAlive(guard); }});
}

} // namespace

InventoryMobile::InventoryMobile(InventoryController &controller, QWidget *parent)
    : QWidget(parent), _controller(controller)
{
    setObjectName(QStringLiteral("inventoryMobile"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new SubHeaderBar(
        new InventoryLiveArea(controller, [&controller] { return inventoryTabChips(controller); }),
        QMargins(12, 6, 12, 6)));
    column->addWidget(
        new InventoryLiveArea(controller, [&controller] { return inventoryOfflineBanner(controller); }));

    // Made before the tab bodies, which keep room under their last card for it.
    auto *add = new ActionButtonWidget({.onTap = [] { openInventoryItemForm(); },
                                        .text = trKey(QStringLiteral("invAddItem")),
                                        .showIcon = true,
                                        .colour = AppTheme::primary});
    add->setObjectName(QStringLiteral("inventoryAddItem"));
    add->setAccessibleName(add->text());
    add->setParent(this);
    _add = add;
    // Set here as well as in the tabShown handler, because that handler is connected only after
    // the host is constructed and cannot hear a signal sent before then.
    _add->setVisible(controller.tab() != InventoryTab::history);
    auto *body = new InventoryTabHost(controller, [this](InventoryTab tab) { return bodyFor(tab); });
    column->addWidget(body, 1);
    connect(body, &InventoryTabHost::tabShown, this, [this](InventoryTab tab) {
        if (_add)
            _add->setVisible(tab != InventoryTab::history);
        placeAddButton();
    });
    placeAddButton();
}

void InventoryMobile::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeAddButton();
}

void InventoryMobile::placeAddButton()
{
    if (!_add)
        return;
    const QSize size = _add->sizeHint();
    // The button is in no layout, so its place is worked out by hand. On a page 400 by 700 with a
    // button 120 by 48 it goes to x = 400 - 120 - 16 = 264 and y = 700 - 48 - 16 = 636.
    _add->setGeometry(width() - size.width() - inventoryAddButtonInset,
                      height() - size.height() - inventoryAddButtonInset, size.width(), size.height());
    // The tab host becomes a child of the page after the button does and would otherwise be
    // stacked above it.
    _add->raise();
}

int InventoryMobile::bottomRoom() const
{
    // One inset lies below the button and one between it and the last card: a button 48 high gives
    // 48 + 2 * 16 = 80.
    return _add ? _add->sizeHint().height() + 2 * inventoryAddButtonInset : 0;
}

QWidget *InventoryMobile::bodyFor(InventoryTab tab)
{
    InventoryController &controller = _controller;
    const int room = bottomRoom();
    if (tab == InventoryTab::overview) {
        // Pulled down past its top it runs "Sync Now"; the pull wraps the live area, so the refresh mark
        // stays while the overview is built again with the figures the sync brings.
        QPointer<InventoryController> guard(&controller);
        auto *pull = new PullToRefresh(
            {.child = new InventoryLiveArea(
                 controller, [&controller, room] { return inventoryOverviewMobile(controller, room); }),
             .onRefresh = [guard] { return syncWhileAlive(guard); }});
        pull->setObjectName(QStringLiteral("inventoryOverviewPull"));
        return pull;
    }
    const std::optional<InventoryListMode> mode = inventoryListModeOf(tab);
    // The overview has returned above, so a tab without a list mode is the history here. It gets
    // the type filter in place of the stock filter, and no sort button.
    if (!mode) {
        return page(
            controller,
            {hintAndSyncRow(controller, {}), searchRow(controller, false),
             new InventoryLiveArea(controller, [&controller] { return inventoryHistoryFilter(controller); }),
             inventoryHistoryPanel(controller)},
            room);
    }
    const InventoryListMode m = *mode;
    QList<QWidget *> parts{
        hintAndSyncRow(controller, inventoryModeHint(m)), searchRow(controller),
        new InventoryLiveArea(controller, [&controller] { return inventoryFilterChips(controller); })};
    // The reason bar goes in before the cards, since the parts are shown in the order of this
    // list.
    if (m == InventoryListMode::wastage)
        parts << new InventoryLiveArea(controller,
                                       [&controller] { return inventoryWastageReasonBar(controller); });
    parts << cardList(controller, m);
    return page(controller, parts, room);
}
