#include "features/admin/orders/widgets/order_status_dropdown.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/widgets/board_row_texts.h"
#include "features/admin/orders/widgets/board_status_choice.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/guarded_zone.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <algorithm>

namespace
{

// A chip tinted with the status's tone; the dropdown's list of entries keeps the plain look, each entry in
// its colour.
void tintByStatus(QWidget *chip, std::optional<OrderStatus> status)
{
    StyleRole::set(chip, QStringLiteral("tint"));
    StyleRole::setTone(chip, BoardRow::statusTone(status));
}

} // namespace

namespace OrderStatusDropdown
{

void addEditableStatuses(QComboBox *box)
{
    for (OrderStatus entry : AdminOrderController::editableStatuses()) {
        box->addItem(BoardRow::statusLabel(entry), static_cast<int>(entry));
        box->setItemData(box->count() - 1, BoardRow::statusColor(entry), Qt::ForegroundRole);
    }
    // Every entry shown whole, however narrow the chip.
    box->setMaxVisibleItems(box->count());
    const QFontMetrics metrics(box->view()->font());
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(box->itemText(i)));
    box->view()->setMinimumWidth(widest + 40);
}

QWidget *build(AdminOrderController *board, const QString &orderId, std::optional<OrderStatus> status,
               QWidget *parent)
{
    if (!BoardRow::canChangeStatus(orderId, status)) {
        auto *chip = new QLabel(BoardRow::statusLabel(status), parent);
        chip->setObjectName(QStringLiteral("statusChip"));
        if (status)
            tintByStatus(chip, status);
        return chip;
    }
    auto *box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("statusDropdown"));
    box->setAccessibleName(QStringLiteral("Status"));
    tintByStatus(box, status);
    addEditableStatuses(box);
    const int shown = box->findData(static_cast<int>(*status));
    box->setCurrentIndex(shown);
    QPointer<AdminOrderController> guard(board);
    QObject::connect(box, &QComboBox::activated, box, [box, guard, orderId, shown](int index) {
        const auto chosen = static_cast<OrderStatus>(box->itemData(index).toInt());
        box->setCurrentIndex(shown);
        if (guard)
            GuardedZone::spawn(BoardStatusChoice::choose(guard, orderId, chosen));
    });
    return box;
}

} // namespace OrderStatusDropdown
