/*
 * Shows or hides the load-more button of the history by watching the inventory service, and starts
 * the next fetch on a tap. The constructor builds the row, connects both signals and then applies
 * the current state once, since the signals only report later changes.
 */
#include "features/admin/inventory/widgets/inventory_history_footer.h"

#include "features/admin/inventory/controller/inventory_controller.h"
#include "features/admin/inventory/controller/inventory_service.h"
#include "features/admin/inventory/widgets/inventory_style.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QPushButton>

InventoryHistoryFooter::InventoryHistoryFooter(InventoryController &controller, QWidget *parent)
    : QWidget(parent), _service(controller.service())
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, Spacing::s1, 0, Spacing::s1);
    _more = new QPushButton(trKey(QStringLiteral("invLoadMore")));
    _more->setObjectName(QStringLiteral("inventoryLoadMore"));
    _more->setFlat(true);
    StyleRole::set(_more, Style::Role::link);
    connect(_more, &QPushButton::clicked, this, [this] {
        if (_service)
            GuardedZone::spawn(_service->loadMoreHistory());
    });
    row->addStretch();
    row->addWidget(_more);
    row->addStretch();
    if (_service) {
        connect(_service, &InventoryService::hasMoreHistoryChanged, this,
                &InventoryHistoryFooter::showMoreWhenThereIsMore);
        // The movements matter too: the button needs a non-empty history, which can change while
        // the flag for older ones stays the same.
        connect(_service, &InventoryService::txnsChanged, this,
                &InventoryHistoryFooter::showMoreWhenThereIsMore);
    }
    showMoreWhenThereIsMore();
}

void InventoryHistoryFooter::showMoreWhenThereIsMore()
{
    const bool more = _service && _service->hasMoreHistory() && !_service->txns().isEmpty();
    _more->setVisible(more);
    if (more) {
        // setFixedHeight pins both the minimum and the maximum, so both are released here before
        // the button can have its own height.
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        setFixedHeight(24);
    }
}
