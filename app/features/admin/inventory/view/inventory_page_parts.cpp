#include "features/admin/inventory/view/inventory_page_parts.h"

#include "core/theme/app_theme.h"
#include "features/admin/inventory/controller/inventory_controller.h"
#include "features/admin/inventory/widgets/inventory_bars.h"
#include "features/admin/inventory/widgets/inventory_history_tile.h"
#include "features/admin/inventory/widgets/inventory_live_area.h"
#include "features/admin/inventory/widgets/inventory_style.h"
#include "platform/translator.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

InventoryTabHost::InventoryTabHost(InventoryController &controller, Builder builder, QWidget *parent)
    : QWidget(parent), _controller(controller), _builder(std::move(builder))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    connect(&controller, &InventoryController::stateChanged, this, [this] { show(_controller.tab()); });
    show(controller.tab());
}

void InventoryTabHost::show(InventoryTab tab)
{
    if (_shown == tab)
        return;
    _shown = tab;
    if (_content) {
        retireInventoryWidget(_content);
    }
    _content = _builder(tab);
    layout()->addWidget(_content);
    Q_EMIT tabShown(tab);
}

std::optional<InventoryListMode> inventoryListModeOf(InventoryTab tab)
{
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
                            InventoryModelCards::CardBuilder build)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto *empty =
        new InventoryLiveArea(controller, [&controller] { return inventoryEmptyItems(controller); });
    column->addWidget(empty);
    column->addWidget(host);
    InventoryItemsModel *model = controller.listedItemsModel();
    new InventoryModelCards(*model, std::move(build), std::move(place), host);
    const auto showEmptyOrCards = [model, empty, host] {
        const bool none = model->rowCount() == 0;
        empty->setVisible(none);
        host->setVisible(!none);
    };
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        QObject::connect(model, signal, box, showEmptyOrCards);
    QObject::connect(model, &QAbstractItemModel::modelReset, box, showEmptyOrCards);
    showEmptyOrCards();
    return box;
}

QWidget *inventoryHistoryPanel(InventoryController &controller)
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("inventoryHistoryPanel"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral(
        "#inventoryHistoryPanel{background:white;border:1px solid #E0E0E0;border-radius:14px;}"));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(0);
    const QList<InventoryTxn> txns = controller.historyTxns();
    if (txns.isEmpty()) {
        QLabel *none = inventoryLabel(trKey(QStringLiteral("invNoActivity")), AppTheme::textBody,
                                      QFont::Normal, AppTheme::greyText);
        none->setObjectName(QStringLiteral("historyEmpty"));
        none->setAlignment(Qt::AlignCenter);
        none->setMinimumHeight(80);
        column->addWidget(none);
    }
    for (int i = 0; i < txns.size(); ++i) {
        if (i > 0) {
            auto *divider = new QFrame;
            divider->setFrameShape(QFrame::HLine);
            divider->setStyleSheet(QStringLiteral("color:#EEEEEE;"));
            column->addWidget(divider);
        }
        column->addWidget(inventoryHistoryTile(txns[i], false));
    }
    column->addWidget(inventoryHistoryFooter(controller));
    return panel;
}
