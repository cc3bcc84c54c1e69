/*
 * Builds two kinds of card by turning rows already worked out by DistributionLayout into labels,
 * pills, tiles and bars. The constructors do all the work: they fill the header's right side if
 * there is a total, then add one widget per row to the frame's body. Nothing here computes a
 * figure or updates a card later, so new data needs a new card. Widgets are created without a
 * parent and get one when their layout is placed in the card.
 */
#include "features/admin/analytics/widgets/distribution_cards.h"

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

const QColor kBrand = AppTheme::primary;

QWidget *bucketRow(const DistributionLayout::Row &row)
{
    QHBoxLayout *line = ChartParts::markedLine(row.colour, 10, 3);
    // Stretch 1 gives the label all spare width, which pushes the value and the percentage pill to
    // the right edge.
    line->addWidget(ChartParts::text(row.label, 13, QFont::DemiBold, AppTheme::slate800), 1);
    line->addWidget(ChartParts::text(row.value, 13, QFont::Bold, AppTheme::slate800));
    line->addSpacing(6);
    // The pill's fill is the row's own colour at 10 % opacity, so text, pill and bar stay in one
    // hue.
    QLabel *percent = ChartParts::pill(row.percent, 10, row.colour, AppTheme::withOpacity(row.colour, 0.1));
    percent->setObjectName(QStringLiteral("bucketPercent"));
    line->addWidget(percent);
    return ChartParts::rowOverBar(QStringLiteral("distributionRow"), line,
                                  new ShareBar(row.fraction, row.colour, row.colour, 8, 6));
}

AppIcon iconOf(DistributionLayout::BreakdownIcon icon)
{
    // There is no default branch, so a compiler can warn when a new enumerator has no case.
    // Discount leaves the switch and takes the icon returned after it, as would a value outside
    // the enumeration.
    switch (icon) {
    case DistributionLayout::BreakdownIcon::subtotal:
        return AppIcon::receipt;
    case DistributionLayout::BreakdownIcon::taxes:
        return AppIcon::noteAdd;
    case DistributionLayout::BreakdownIcon::service:
        return AppIcon::support;
    case DistributionLayout::BreakdownIcon::discount:
        break;
    }
    return AppIcon::loyalty;
}

QWidget *breakdownRow(const DistributionLayout::BreakdownItem &item)
{
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("breakdownRow"));
    auto *row = new QHBoxLayout(holder);
    // The only margin is below the row; it makes the gap between stacked rows without indenting
    // them against the header.
    row->setContentsMargins(0, 0, 0, Spacing::s3);
    row->setSpacing(Spacing::s3);
    row->addWidget(new IconTile(iconOf(item.icon), item.colour, item.tile, 34, 16, 10));
    row->addWidget(ChartParts::text(item.label, 13, QFont::Medium, AppTheme::slate600), 1);
    // The amount takes the item's colour, the same one given to the tile's icon, while the label
    // stays grey.
    QLabel *amount = ChartParts::text(item.amount, 13, QFont::Bold, item.colour);
    amount->setObjectName(QStringLiteral("breakdownAmount"));
    row->addWidget(amount);
    return holder;
}

} // namespace

DistributionCardWidget::DistributionCardWidget(const QString &name, const QString &title, AppIcon icon,
                                               const QList<DistributionLayout::Bucket> &buckets,
                                               QWidget *parent)
    : AnalyticsCardFrame(name, icon, kBrand, title, QString(), parent)
{
    const auto shown = DistributionLayout::distribution(buckets);
    // An empty total text means there is nothing to show, so the header's right side is left unset
    // rather than given an empty pill.
    if (!shown.totalPill.isEmpty()) {
        QLabel *total = ChartParts::pill(shown.totalPill, 11, AppTheme::slate600, AppTheme::slate100);
        total->setObjectName(QStringLiteral("distributionTotal"));
        setHeaderRight(total);
    }
    for (const auto &row : shown.rows)
        body()->addWidget(bucketRow(row));
    // Without rows the card shows an icon and the "noData" text. The equal stretches on both sides
    // keep the pair centred at any card width.
    if (shown.rows.isEmpty()) {
        auto *line = new QHBoxLayout;
        line->setContentsMargins(0, Spacing::s5, 0, Spacing::s5);
        line->setSpacing(Spacing::s2);
        line->addStretch(1);
        line->addWidget(new IconView(AppIcon::cloudOutline, AppTheme::slate300, 20));
        line->addWidget(
            ChartParts::text(trKey(QStringLiteral("noData")), 13, QFont::Normal, AppTheme::slate400));
        line->addStretch(1);
        body()->addLayout(line);
    }
    // The row gives its cards one height: a shorter card keeps its rows under its header.
    body()->addStretch(1);
}

RevenueBreakdownCardWidget::RevenueBreakdownCardWidget(
    const analytics_dashboard_res::RevenueBreakdown &breakdown, QWidget *parent)
    : AnalyticsCardFrame(QStringLiteral("revenueBreakdownCard"), AppIcon::receipt, kBrand,
                         trKey(QStringLiteral("revenueBreakdown")), QString(), parent)
{
    // The total is formatted once and lives only within this if statement; an empty text leaves
    // the header without an amount.
    if (const QString total = DistributionLayout::breakdownTotal(breakdown); !total.isEmpty()) {
        QLabel *amount = ChartParts::text(total, 13, QFont::Bold, kBrand);
        amount->setObjectName(QStringLiteral("breakdownTotal"));
        setHeaderRight(amount);
    }
    // Rows appear in the order in which breakdownItems returns them.
    for (const auto &item : DistributionLayout::breakdownItems(breakdown))
        body()->addWidget(breakdownRow(item));
    // Takes up the spare height, so the rows stay under the header when the card is made taller
    // than its content.
    body()->addStretch(1);
}
