#include "features/admin/manual_bill/view/counter_cart_lists.h"

#include "features/admin/manual_bill/controller/manual_bill_controller.h"
#include "features/admin/manual_bill/view/cart_line_row.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

CounterCartList::CounterCartList(ManualBillController *controller, bool mobile, QWidget *parent)
    : QWidget(parent), _controller(controller), _mobile(mobile), _lines(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("counterCartLines"));
    _lines->setContentsMargins(12, 0, 12, 0);
    _lines->setSpacing(0);
    connect(controller, &ManualBillController::cartItemsChanged, this, &CounterCartList::rebuild);
    connect(controller, &ManualBillController::filteredMenuListChanged, this, &CounterCartList::rebuild);
    rebuild();
}

void CounterCartList::rebuild()
{
    clearLayoutLater(_lines);
    if (!_controller)
        return;
    const QList<CartMenuItem> &lines = _controller->cartItems();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            auto *divider = new QFrame;
            divider->setFrameShape(QFrame::HLine);
            divider->setFixedHeight(1); // a hair line, not the frame's three pixels
            StyleRole::set(divider, QStringLiteral("divider"));
            _lines->addWidget(divider);
        }
        _lines->addWidget(new CartLineRow(lines.at(i), _controller, _mobile));
    }
    if (!_mobile)
        _lines->addStretch(1);
}

DesktopCartListWidget::DesktopCartListWidget(ManualBillController *controller, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("desktopCartList"));
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(new CounterCartList(controller, false));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(scroll);
}

MobileCartListWidget::MobileCartListWidget(ManualBillController *controller, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("mobileCartList"));
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("mobileCartCard"));
    StyleRole::set(card, QStringLiteral("card"));
    auto *inside = new QVBoxLayout(card);
    inside->setContentsMargins(0, 4, 0, 4);
    inside->addWidget(new CounterCartList(controller, true));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(card);
    QPointer<ManualBillController> owner = controller;
    auto follow = [this, owner] { setVisible(owner && !owner->cartItems().isEmpty()); };
    connect(controller, &ManualBillController::cartItemsChanged, this, follow);
    follow();
}
