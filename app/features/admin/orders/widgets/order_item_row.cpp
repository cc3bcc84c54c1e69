/*
 * Draws one order line as a grid of name, variant, quantity and amount with a rule below. Both
 * public row types pass through the protected constructor and differ only in the text size they
 * give it. A left click on the name reaches eventFilter(), which calls toggleExpanded(); that
 * changes the label's line limit and reports the new state to the callback, so whoever builds the
 * row again can pass it back as `expanded`.
 */
#include "features/admin/orders/widgets/order_item_row.h"

#include "gui/kit/line_limited_label.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"

#include <QEvent>
#include <QGridLayout>
#include <QMouseEvent>

namespace
{

// Limits the name while the row is collapsed, and the variant in both states, since
// toggleExpanded() changes only the name.
constexpr int kCollapsedLines = 2;

} // namespace

// The weights add up to 8, so 800 px of column space is shared as 300, 200, 100 and 200 where the
// cells' minimum widths allow it.
void OrderItemRowWidget::applyColumnStretches(QGridLayout *grid)
{
    constexpr int stretches[] = {3, 2, 1, 2};
    for (int column = 0; column < 4; ++column)
        grid->setColumnStretch(column, stretches[column]);
}

OrderItemRowWidget::OrderItemRowWidget(const OrderDetailsLine &line, bool expanded,
                                       std::function<void(bool)> onExpandedChanged, QWidget *parent)
    : OrderItemRowWidget(line, AppTheme::textSmall, expanded, std::move(onExpandedChanged), parent)
{
}

// A line limit of 0 stands for no limit, here and in toggleExpanded(), so a row created as
// expanded shows its whole name from the start.
OrderItemRowWidget::OrderItemRowWidget(const OrderDetailsLine &line, int textSize, bool expanded,
                                       std::function<void(bool)> onExpandedChanged, QWidget *parent)
    : QWidget(parent), _name(new LineLimitedLabel(line.nameText(), expanded ? 0 : kCollapsedLines, this)),
      _expanded(expanded), _onExpandedChanged(std::move(onExpandedChanged))
{
    setObjectName(QStringLiteral("orderItemRow"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, Spacing::s2, 0, 0);
    grid->setHorizontalSpacing(Spacing::s2);
    grid->setVerticalSpacing(Spacing::s2);

    _name->setObjectName(QStringLiteral("itemName"));
    _name->setFont(AppTheme::font(textSize, QFont::DemiBold));
    _name->setCursor(Qt::PointingHandCursor);
    // The filter sees the label's mouse events before the label does, so the label needs no click
    // signal of its own.
    _name->installEventFilter(this);
    grid->addWidget(_name, 0, 0);

    auto *variant = new LineLimitedLabel(line.variantText(), kCollapsedLines, this);
    variant->setObjectName(QStringLiteral("itemVariant"));
    variant->setFont(AppTheme::font(textSize));
    StyleRole::set(variant, Style::Role::caption);
    grid->addWidget(variant, 0, 1);

    auto *quantity = new QLabel(QString::number(line.quantity), this);
    quantity->setObjectName(QStringLiteral("itemQuantity"));
    quantity->setAlignment(Qt::AlignCenter);
    StyleRole::set(quantity, Style::Role::pill);
    // With an alignment the pill keeps its own size at the top of the cell; without one it would
    // stretch to the height of an expanded name.
    grid->addWidget(quantity, 0, 2, Qt::AlignHCenter | Qt::AlignTop);

    auto *amount = new QLabel(line.amountText(), this);
    amount->setObjectName(QStringLiteral("itemAmount"));
    amount->setFont(AppTheme::font(AppTheme::textBody, QFont::DemiBold));
    amount->setAlignment(Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(amount, 0, 3);

    auto *rule = new QFrame(this);
    rule->setFixedHeight(1);
    StyleRole::set(rule, Style::Role::rule);
    grid->addWidget(rule, 1, 0, 1, 4);
    OrderItemRowWidget::applyColumnStretches(grid);
}

// The flag is flipped first because the label and the callback both use the new value. The
// callback may be empty, and it runs last, when the row's own state is complete.
void OrderItemRowWidget::toggleExpanded()
{
    _expanded = !_expanded;
    _name->setMaxLines(_expanded ? 0 : kCollapsedLines);
    if (_onExpandedChanged)
        _onExpandedChanged(_expanded);
}

bool OrderItemRowWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The type is tested before the cast, which is valid only for mouse events. The event is not
    // consumed, so the label still receives it.
    if (watched == _name && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        toggleExpanded();
    return QWidget::eventFilter(watched, event);
}

DesktopOrderItemRowWidget::DesktopOrderItemRowWidget(const OrderDetailsLine &line, bool expanded,
                                                     std::function<void(bool)> onExpandedChanged,
                                                     QWidget *parent)
    : OrderItemRowWidget(line, AppTheme::textBody, expanded, std::move(onExpandedChanged), parent)
{
}

namespace OrderItemsTable
{

Header::Header(const QString &text, bool center, bool end, QWidget *parent) : QLabel(text, parent)
{
    setFont(AppTheme::font(AppTheme::textSmall, QFont::Bold));
    StyleRole::set(this, Style::Role::caption);
    setAlignment(center ? Qt::AlignHCenter : (end ? Qt::AlignRight : Qt::AlignLeft));
}

} // namespace OrderItemsTable
