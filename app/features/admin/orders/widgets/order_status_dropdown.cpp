#include "features/admin/orders/widgets/order_status_dropdown.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/widgets/board_row_texts.h"
#include "features/admin/orders/widgets/board_status_choice.h"
#include "gui/theme/app_theme.h"
#include "platform/guarded_zone.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>

namespace
{

QString chipStyle(const QColor &colour, qreal fill, qreal outline)
{
    return QStringLiteral(
               "color: %1; background: %2; border: 1px solid %3; border-radius: 8px; padding: 2px 8px; "
               "font-weight: 600;")
        .arg(colour.name(), AppTheme::css(AppTheme::withOpacity(colour, fill)),
             AppTheme::css(AppTheme::withOpacity(colour, outline)));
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
}

QWidget *build(AdminOrderController *board, const QString &orderId, std::optional<OrderStatus> status,
               QWidget *parent)
{
    const QColor colour = BoardRow::statusColor(status);
    if (!BoardRow::canChangeStatus(status)) {
        auto *chip = new QLabel(BoardRow::statusLabel(status), parent);
        chip->setObjectName(QStringLiteral("statusChip"));
        chip->setStyleSheet(status ? chipStyle(colour, 0.15, 0.20) : QString());
        return chip;
    }
    auto *box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("statusDropdown"));
    box->setAccessibleName(QStringLiteral("Status"));
    box->setStyleSheet(chipStyle(colour, 0.12, 0.30));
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
