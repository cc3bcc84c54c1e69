#include "features/admin/orders/widgets/order_status_dropdown.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/widgets/board_row_texts.h"
#include "features/admin/orders/widgets/board_status_choice.h"
#include "gui/theme/app_theme.h"
#include "platform/guarded_zone.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QScreen>

namespace
{

// Scoped to the chip itself: the dropdown's list of entries keeps the plain look, each entry in its colour.
QString chipStyle(const QString &selector, const QColor &colour, qreal fill, qreal outline)
{
    return QStringLiteral(
               "%1 { color: %2; background: %3; border: 1px solid %4; border-radius: 8px; padding: 2px 8px; "
               "font-weight: 600; }")
        .arg(selector, colour.name(), AppTheme::css(AppTheme::withOpacity(colour, fill)),
             AppTheme::css(AppTheme::withOpacity(colour, outline)));
}

// QComboBox sizes its list to the drop-down's own width, so a narrow chip cut its entries at the side: the
// list widens to its entries once open, moved left where it would leave the screen.
class StatusListBox : public QComboBox
{
public:
    using QComboBox::QComboBox;

    void showPopup() override
    {
        QComboBox::showPopup();
        QWidget *popup = view()->window();
        const int chrome = popup->width() - view()->viewport()->width();
        const int needed = view()->sizeHintForColumn(0) + chrome;
        if (popup->width() >= needed)
            return;
        QRect geometry = popup->geometry();
        geometry.setWidth(needed);
        const QRect screenArea = screen()->availableGeometry();
        if (geometry.right() > screenArea.right())
            geometry.moveRight(screenArea.right());
        popup->setGeometry(geometry);
    }
};

} // namespace

namespace OrderStatusDropdown
{

QComboBox *editableStatusBox(QWidget *parent)
{
    auto *box = new StatusListBox(parent);
    box->setObjectName(QStringLiteral("statusDropdown"));
    box->setAccessibleName(QStringLiteral("Status"));
    for (OrderStatus entry : AdminOrderController::editableStatuses()) {
        box->addItem(BoardRow::statusLabel(entry), static_cast<int>(entry));
        box->setItemData(box->count() - 1, BoardRow::statusColor(entry), Qt::ForegroundRole);
    }
    box->setMaxVisibleItems(box->count());
    return box;
}

QWidget *build(AdminOrderController *board, const QString &orderId, std::optional<OrderStatus> status,
               QWidget *parent)
{
    const QColor colour = BoardRow::statusColor(status);
    if (!BoardRow::canChangeStatus(orderId, status)) {
        auto *chip = new QLabel(BoardRow::statusLabel(status), parent);
        chip->setObjectName(QStringLiteral("statusChip"));
        chip->setStyleSheet(status ? chipStyle(QStringLiteral("QLabel"), colour, 0.15, 0.20) : QString());
        return chip;
    }
    QComboBox *box = editableStatusBox(parent);
    box->setStyleSheet(chipStyle(QStringLiteral("QComboBox"), colour, 0.12, 0.30));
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
