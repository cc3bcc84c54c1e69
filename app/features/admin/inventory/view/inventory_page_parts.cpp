/*
 * Holds the pieces that the stock page's layouts are put together from: the host that swaps tab
 * bodies, the mapping from tabs to list modes and hints, and the two lists that follow a model.
 * Both lists work the same way: InventoryModelCards receives a function that builds the widget for
 * a row and a pair that inserts or takes it, while showWhileEmpty() switches between the list and
 * its empty notice. The models belong to the controller's side and are used by pointer, so they
 * must outlive these widgets.
 */
#include "features/admin/inventory/view/inventory_page_parts.h"

#include "features/admin/inventory/controller/inventory_controller.h"
#include "features/admin/inventory/widgets/inventory_bars.h"
#include "features/admin/inventory/widgets/inventory_history_footer.h"
#include "features/admin/inventory/widgets/inventory_history_tile.h"
#include "features/admin/inventory/widgets/inventory_live_area.h"
#include "features/admin/inventory/widgets/inventory_style.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

// Shows `empty` in place of `list` while the model has no rows, following its row signals.
void showWhileEmpty(QAbstractItemModel &model, QWidget *empty, QWidget *list)
{
    const auto follow = [&model, empty, list] {
        const bool none = model.rowCount() == 0;
        empty->setVisible(none);
        list->setVisible(!none);
    };
    // These two signals share one signature and fit in one list; modelReset has another and is
    // connected on its own. `list` is the context object, so the connections end with it, and
    // `empty` has to live as long.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        QObject::connect(&model, signal, list, follow);
    QObject::connect(&model, &QAbstractItemModel::modelReset, list, follow);
    // Rows already in the model send no signal, so the first state is set by hand.
    follow();
}

// A movement of the history: a thin divider, then its full-size tile.
QWidget *historyRow(const InventoryTxn &txn)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("historyRow_") + txn.id);
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *divider = new QFrame;
    // showDividerBelowTheFirst() finds the divider by this name among the row's direct children,
    // so name and nesting must stay in step with it.
    divider->setObjectName(QStringLiteral("historyDivider"));
    divider->setFrameShape(QFrame::HLine);
    StyleRole::set(divider, Style::Role::divider);
    column->addWidget(divider);
    column->addWidget(inventoryHistoryTile(txn, false));
    return row;
}

// Dividers stand only between two tiles: the row at `index` shows its divider unless it is the first.
void showDividerBelowTheFirst(QBoxLayout *rows, int index)
{
    // Callers may pass the index just past the end, after adding or removing the last row; there
    // is no divider to set then. Every item of `rows` must be a widget, since its widget() is used
    // unchecked.
    if (index >= rows->count())
        return;
    if (auto *divider = rows->itemAt(index)->widget()->findChild<QFrame *>(QStringLiteral("historyDivider"),
                                                                           Qt::FindDirectChildrenOnly))
        divider->setVisible(index > 0);
}

} // namespace

InventoryTabHost::InventoryTabHost(InventoryController &controller, Builder builder, QWidget *parent)
    : QWidget(parent), _controller(controller), _builder(std::move(builder))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The signal isn't specific to the tab; show() drops the calls in which the tab is the same.
    // The layout above has to exist before the first show(), which adds to it. That first call
    // also emits tabShown before a caller can connect, so the initial tab must be read from the
    // controller.
    connect(&controller, &InventoryController::stateChanged, this, [this] { show(_controller.tab()); });
    show(controller.tab());
}

void InventoryTabHost::show(InventoryTab tab)
{
    if (_shown == tab)
        return;
    // Recorded before the build, so a state change raised while building the same tab returns at
    // the check above instead of building twice.
    _shown = tab;
    if (_content) {
        // The switch can start from a click inside the old content, such as the overview's link to
        // the history, so the widget is handed to retireLater() and not deleted in the middle of
        // its own signal.
        retireLater(_content);
    }
    _content = _builder(tab);
    layout()->addWidget(_content);
    Q_EMIT tabShown(tab);
}

std::optional<InventoryListMode> inventoryListModeOf(InventoryTab tab)
{
    // There is no default on purpose of the enum's completeness: with every tab listed, a compiler
    // can warn when a new one is added. Callers must tell the two tabs without a mode apart
    // themselves.
    switch (tab) {
    case InventoryTab::items:
        return InventoryListMode::items;
    case InventoryTab::stockIn:
        return InventoryListMode::stockIn;
    case InventoryTab::stockOut:
        return InventoryListMode::stockOut;
    case InventoryTab::wastage:
        return InventoryListMode::wastage;
    case InventoryTab::overview:
    case InventoryTab::history:
        break;
    }
    return std::nullopt;
}

QString inventoryModeHint(InventoryListMode mode)
{
    switch (mode) {
    case InventoryListMode::items:
        return {};
    case InventoryListMode::stockIn:
        return trKey(QStringLiteral("invStockInHint"));
    case InventoryListMode::stockOut:
        return trKey(QStringLiteral("invStockOutHint"));
    case InventoryListMode::wastage:
        return trKey(QStringLiteral("invWastageHint"));
    }
    return {};
}

QWidget *inventoryItemCards(InventoryController &controller, QWidget *host, InventoryModelCards::Host place,
                            InventoryItemCardBuilder build)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto *empty =
        new InventoryLiveArea(controller, [&controller] { return inventoryEmptyItems(controller); });
    column->addWidget(empty);
    column->addWidget(host);
    InventoryItemsModel *model = controller.listedItemsModel();
    // The row number is resolved when a card is built and isn't kept in the builder, because later
    // inserts and removals shift the rows.
    new InventoryModelCards(
        *model, [model, build = std::move(build)](int row) { return build(model->at(row)); },
        std::move(place), host);
    // Comes after both widgets have joined the column: setVisible(true) on a widget without a
    // parent would open it as a window.
    showWhileEmpty(*model, empty, host);
    return box;
}

QWidget *inventoryHistoryPanel(InventoryController &controller)
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("inventoryHistoryPanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(panel, Style::Role::card);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, Spacing::s1, 0, Spacing::s1);
    column->setSpacing(0);
    QLabel *none = inventoryLabel(trKey(QStringLiteral("invNoActivity")), AppTheme::textBody, QFont::Normal,
                                  AppTheme::greyText);
    none->setObjectName(QStringLiteral("historyEmpty"));
    none->setAlignment(Qt::AlignCenter);
    none->setMinimumHeight(80);
    column->addWidget(none);

    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("inventoryHistoryList"));
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    column->addWidget(list);
    InventoryHistoryModel *model = controller.historyModel();
    // The layout index must equal the model row for the divider steps below, so nothing but
    // history rows may be added to `rows`.
    const InventoryModelCards::Host place = inventoryColumnHost(rows);
    new InventoryModelCards(
        *model, [model](int row) { return historyRow(model->at(row)); },
        {[place, rows](int index, QWidget *row) {
             place.insert(index, row);
             // Two rows can change: the new one and the one it pushed down. Inserting N at 0
             // before A and B hides N's divider and shows A's, which was hidden while A came
             // first.
             showDividerBelowTheFirst(rows, index);
             showDividerBelowTheFirst(rows, index + 1);
         },
         [place, rows](int index) {
             QWidget *row = place.take(index);
             // The next row has moved up to `index`. If the first row was taken, its successor now
             // leads and loses its divider.
             showDividerBelowTheFirst(rows, index);
             return row;
         }},
        list);
    showWhileEmpty(*model, none, list);
    // The footer is outside the list, so showWhileEmpty() leaves it alone when there are no rows.
    column->addWidget(new InventoryHistoryFooter(controller));
    return panel;
}
