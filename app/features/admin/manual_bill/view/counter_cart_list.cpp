#include "features/admin/manual_bill/view/counter_cart_list.h"

#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/view/cart_line_row.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

CounterCartList::CounterCartList(CounterBill &bill, bool mobile, QWidget *parent)
    : QWidget(parent), _bill(&bill), _mobile(mobile), _lines(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("counterCartLines"));
    _lines->setContentsMargins(Spacing::s3, 0, Spacing::s3, 0);
    _lines->setSpacing(0);
    connect(&bill, &CounterBill::cartItemsChanged, this, &CounterCartList::rebuild);
    connect(&bill, &CounterBill::filteredMenuListChanged, this, &CounterCartList::rebuild);
    rebuild();
}

void CounterCartList::rebuild()
{
    clearLayoutLater(_lines);
    if (!_bill)
        return;
    const QList<CartMenuItem> &lines = _bill->cartItems();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            auto *divider = new QFrame;
            divider->setFrameShape(QFrame::HLine);
            divider->setFixedHeight(1); // a hair line, not the frame's three pixels
            StyleRole::set(divider, Style::Role::divider);
            _lines->addWidget(divider);
        }
        _lines->addWidget(new CartLineRow(lines.at(i), *_bill, _mobile));
    }
    if (!_mobile)
        _lines->addStretch(1);
}

int CounterCartList::heightOfFirstLines(int count) const
{
    int height = _lines->contentsMargins().top() + _lines->contentsMargins().bottom();
    for (int i = 0; i < _lines->count() && count > 0; ++i) {
        QWidget *line = _lines->itemAt(i)->widget();
        if (!line)
            continue;
        height += line->sizeHint().height();
        if (qobject_cast<CartLineRow *>(line))
            --count;
    }
    return height;
}

DesktopCartListWidget::DesktopCartListWidget(CounterBill &bill, QWidget *parent)
    : QWidget(parent), _lines(new CounterCartList(bill, false))
{
    setObjectName(QStringLiteral("desktopCartList"));
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(_lines);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(scroll);
    // Connected after the list's own rebuild: the column measures the new lines.
    connect(&bill, &CounterBill::cartItemsChanged, this, &QWidget::updateGeometry);
}

QSize DesktopCartListWidget::sizeHint() const
{
    return minimumSizeHint();
}

QSize DesktopCartListWidget::minimumSizeHint() const
{
    constexpr int kFewLines = 3;
    return {QWidget::minimumSizeHint().width(), _lines->heightOfFirstLines(kFewLines)};
}

MobileCartListWidget::MobileCartListWidget(CounterBill &bill, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mobileCartList"));
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("mobileCartCard"));
    StyleRole::set(card, Style::Role::card);
    auto *inside = new QVBoxLayout(card);
    inside->setContentsMargins(0, Spacing::s1, 0, Spacing::s1);
    inside->addWidget(new CounterCartList(bill, true));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(card);
    QPointer<CounterBill> owner = &bill;
    auto follow = [this, owner] { setVisible(owner && !owner->cartItems().isEmpty()); };
    connect(&bill, &CounterBill::cartItemsChanged, this, follow);
    follow();
}
