/*
 * Builds two cards, one listing top items and one listing categories, from rows prepared by
 * MenuPerformanceLayout. Each constructor passes its data through that layout, adds a widget per
 * row to the frame's body and shows a centred message when no rows come back. The row helpers
 * share one way of handling long names, so amounts and pills stay visible in a narrow card. Cards
 * are filled only once, during construction.
 */
#include "features/admin/analytics/widgets/menu_performance_cards.h"

#include "features/admin/analytics/view/charts/menu_performance_layout.h"
#include "features/admin/analytics/widgets/chart_parts.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "platform/translator.h"

#include <QBoxLayout>
#include <QLabel>

namespace
{

QLabel *elidedName(const QString &name)
{
    QLabel *label = ChartParts::text(name, 13, QFont::DemiBold, AppTheme::slate800);
    // With the Ignored policy the name's length does not count towards the row's width, so a long
    // name cannot push the amount out of the card. The label gets whatever the stretch leaves it,
    // and the tooltip holds the full name.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setToolTip(name);
    return label;
}

QWidget *itemRow(const MenuPerformanceLayout::ItemRow &row)
{
    auto *line = new QHBoxLayout;
    line->setSpacing(Spacing::s3);
    // A valid colour marks a row that earns a medal; a default-constructed QColor is invalid, and
    // such a row shows its badge text instead.
    const bool medal = row.medal.isValid();
    QLabel *badge =
        medal ? ChartParts::pill(row.badge, 15, AppTheme::slate800, AppTheme::amberCream, Qt::transparent, 8)
              : ChartParts::pill(row.badge, 12, AppTheme::slate500, AppTheme::slate100, Qt::transparent, 8);
    // One fixed size for both kinds of badge, so all names start at the same place.
    badge->setFixedSize(32, 32);
    badge->setAlignment(Qt::AlignCenter);
    if (medal) {
        // Setting a pixmap replaces the label's text, so the rank is kept as the accessible name
        // for screen readers. The pixmap is made for the badge's pixel ratio to stay sharp on
        // dense screens.
        badge->setAccessibleName(row.badge);
        badge->setPixmap(AppIcons::pixmap(AppIcon::medal, row.medal, 20, badge->devicePixelRatioF()));
    }
    line->addWidget(badge);
    line->addWidget(elidedName(row.name), 1);
    line->addSpacing(Spacing::s3);
    line->addWidget(ChartParts::pill(row.quantity, 11, AppTheme::slate500, AppTheme::slate100));
    line->addSpacing(Spacing::s3);
    QLabel *amount = ChartParts::text(row.amount, 13, QFont::ExtraBold, AppTheme::emerald);
    amount->setObjectName(QStringLiteral("itemAmount"));
    line->addWidget(amount);
    // The texts sit above a bar whose length follows the row's fraction and whose colour runs
    // between the row's two bar colours.
    return ChartParts::rowOverBar(QStringLiteral("topItemRow"), line,
                                  new ShareBar(row.fraction, row.barFrom, row.barTo, 4, 4));
}

QWidget *categoryRow(const MenuPerformanceLayout::CategoryRow &row)
{
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("categoryRow"));
    auto *line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 14);
    line->setSpacing(Spacing::s3);
    // A bar with a fraction of 1 and the same colour at both ends is a solid block; held to a
    // width of 4, it serves as the row's colour stripe.
    auto *stripe = new ShareBar(1, row.colour, row.colour, 36, 4);
    stripe->setFixedWidth(4);
    line->addWidget(stripe, 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    // No automatic spacing, so that the gaps of 6 above the bar and 3 below it are exactly those
    // added by hand.
    column->setSpacing(0);
    auto *top = new QHBoxLayout;
    top->setSpacing(Spacing::s2);
    top->addWidget(elidedName(row.name), 1);
    QLabel *amount = ChartParts::text(row.amount, 13, QFont::ExtraBold, row.colour);
    amount->setObjectName(QStringLiteral("categoryAmount"));
    top->addWidget(amount);
    QLabel *share = ChartParts::pill(row.share, 10, row.colour, AppTheme::withOpacity(row.colour, 0.1));
    share->setObjectName(QStringLiteral("categoryShare"));
    top->addWidget(share);
    column->addLayout(top);
    column->addSpacing(6);
    column->addWidget(new ShareBar(row.fraction, row.colour, row.colour, 6, 4));
    column->addSpacing(3);
    column->addWidget(ChartParts::text(row.units, 10, QFont::Normal, AppTheme::slate400));
    line->addLayout(column, 1);
    return holder;
}

// The message for a card without rows; both cards use it, but only the top items card asks for the
// icon.
QWidget *emptyLine(const QString &text, bool withIcon)
{
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, Spacing::s5, 0, Spacing::s5);
    column->setSpacing(Spacing::s2);
    if (withIcon)
        column->addWidget(new IconView(AppIcon::restaurantMenu, AppTheme::slate400, 32), 0, Qt::AlignHCenter);
    QLabel *label = ChartParts::text(text, 13, QFont::Normal, AppTheme::slate400);
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(label);
    return holder;
}

} // namespace

TopSellingItemsWidget::TopSellingItemsWidget(const QList<menu_analysis::TopItem> &items, QWidget *parent)
    : AnalyticsCardFrame(QStringLiteral("topItemsCard"), AppIcon::loyalty, AppTheme::amber,
                         trKey(QStringLiteral("topSellingItems")), QStringLiteral("By revenue earned"),
                         parent)
{
    const auto rows = MenuPerformanceLayout::topItems(items);
    for (const auto &row : rows)
        body()->addWidget(itemRow(row));
    // The test is on the prepared rows, not on the incoming items, so the message appears exactly
    // when the card would otherwise have no row.
    if (rows.isEmpty())
        body()->addWidget(emptyLine(trKey(QStringLiteral("noItemsSoldYet")), true));
}

// The caption goes to the base class and the rows to the body, so both must come from one result.
// Delegating works the table out once; the temporary lives until the other constructor has
// finished.
CategoryPerformanceWidget::CategoryPerformanceWidget(const QList<menu_analysis::CategoryPerformance> &entries)
    : CategoryPerformanceWidget(MenuPerformanceLayout::categories(entries))
{
}

// The table is only read during construction and no reference to it is kept. The card gets no
// parent here and takes one when it is placed in a layout.
CategoryPerformanceWidget::CategoryPerformanceWidget(const MenuPerformanceLayout::Categories &table)
    : AnalyticsCardFrame(QStringLiteral("categoryPerformanceCard"), AppIcon::restaurantMenu,
                         AppTheme::emerald, trKey(QStringLiteral("categoryPerformance")), table.caption)
{
    // An empty total text leaves the header's right side unset.
    if (!table.total.isEmpty()) {
        QLabel *total = ChartParts::text(table.total, 13, QFont::Bold, AppTheme::emerald);
        total->setObjectName(QStringLiteral("categoryTotal"));
        setHeaderRight(total);
    }
    for (const auto &row : table.rows)
        body()->addWidget(categoryRow(row));
    if (table.rows.isEmpty())
        body()->addWidget(emptyLine(trKey(QStringLiteral("noData")), false));
}
