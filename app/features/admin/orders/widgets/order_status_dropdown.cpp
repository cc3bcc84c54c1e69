#include "features/admin/orders/widgets/order_status_dropdown.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/widgets/board_row_texts.h"
#include "features/admin/orders/widgets/board_status_choice.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/guarded_zone.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace
{

constexpr int kArrowSize = 18;

// A chip tinted with the status's tone; the dropdown's list of entries keeps the plain look, each entry in
// its colour.
void tintByStatus(QWidget *chip, std::optional<OrderStatus> status)
{
    StyleRole::set(chip, Style::Role::tint);
    StyleRole::setTone(chip, BoardRow::statusTone(status));
}

// QComboBox sizes its list to the drop-down's own width, so a narrow chip cut its entries at the side: the
// list widens to its entries once open, moved left where it would leave the screen. The chip draws its
// drop-down arrow itself, in the status colour its tone gives the text, on the chip's own tint.
class StatusListBox : public QComboBox
{
public:
    using QComboBox::QComboBox;

    void paintEvent(QPaintEvent *event) override
    {
        QComboBox::paintEvent(event);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QRect arrow =
            style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
        const int side = std::min({arrow.width(), arrow.height(), kArrowSize});
        QPainter painter(this);
        AppIcons::paint(painter, AppIcon::arrowDropDown,
                        QRectF(0, 0, side, side).translated(arrow.center() - QPointF(side / 2.0, side / 2.0)),
                        palette().color(QPalette::ButtonText));
    }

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

QWidget *build(AdminOrderController *board, const AdminOrder &order, QWidget *parent)
{
    const QString orderId = order.id.value_or(QString());
    const std::optional<OrderStatus> status = order.status;
    if (!BoardRow::canChangeStatus(orderId, status)) {
        auto *chip = new QLabel(BoardRow::statusLabelOf(order), parent);
        chip->setObjectName(QStringLiteral("statusChip"));
        chip->setTextFormat(Qt::PlainText); // an unknown word is the backend's text
        if (status || order.unknownStatus)
            tintByStatus(chip, status);
        return chip;
    }
    QComboBox *box = editableStatusBox(parent);
    tintByStatus(box, status);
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
