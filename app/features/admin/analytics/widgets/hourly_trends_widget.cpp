/*
 * Stacks an optional peak-hour banner over two cards, one with a bar plot by hour and one with a
 * bar per weekday. HourlyChartLayout supplies the figures, colours and the width rule; the helpers
 * here only arrange them in widgets, and the constructor puts the pieces together once. After that
 * only the direction of the two cards changes: each resize of the widget chooses again between a
 * row and a column. That choice depends on the width of the whole window, not on the widget's own.
 */
#include "features/admin/analytics/widgets/hourly_trends_widget.h"

#include "features/admin/analytics/view/charts/hourly_chart_layout.h"
#include "features/admin/analytics/widgets/analytics_card_frame.h"
#include "features/admin/analytics/widgets/bar_plot.h"
#include "features/admin/analytics/widgets/chart_parts.h"
#include "gui/kit/box_shadow_effect.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "platform/translator.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

namespace
{

// The banner's gradient panel.
class PeakBannerPanel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    // Fills the whole panel with a gradient from the top left to the bottom right corner. The
    // child labels and the icon tile are drawn on top of it, so their colours are chosen for a
    // dark ground.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
        gradient.setColorAt(0, AppTheme::indigoDeep);
        gradient.setColorAt(1, AppTheme::violetDeep);
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawRoundedRect(rect(), 16, 16);
    }
};

QWidget *banner(const HourlyChartLayout::PeakBanner &peak)
{
    auto *panel = new PeakBannerPanel;
    panel->setObjectName(QStringLiteral("peakBanner"));
    // The panel takes ownership of the effect, and a widget holds one graphics effect at a time:
    // setting another deletes this one.
    panel->setGraphicsEffect(
        new BoxShadowEffect({16, AppTheme::withOpacity(AppTheme::indigoDeep, 0.25), 12, 6}, panel));
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(Spacing::s4, Spacing::s3, Spacing::s4, Spacing::s3);
    row->setSpacing(Spacing::s3);
    row->addWidget(new IconTile(AppIcon::history, AppTheme::white,
                                AppTheme::withOpacity(AppTheme::white, 0.15), 40, 20, 12));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(Spacing::hair);
    texts->addWidget(ChartParts::text(QStringLiteral("Peak Business Hour"), 11, QFont::Normal,
                                      AppTheme::withOpacity(AppTheme::white, 0.7)));
    QLabel *headline = ChartParts::text(peak.headline, 17, QFont::ExtraBold, AppTheme::white);
    headline->setObjectName(QStringLiteral("peakHeadline"));
    texts->addWidget(headline);
    // The texts take the spare width, which keeps the "Busiest Hour" column at the right edge.
    row->addLayout(texts, 1);
    auto *right = new QVBoxLayout;
    right->setSpacing(Spacing::s1);
    QLabel *busiest = ChartParts::text(QStringLiteral("Busiest Hour"), 10, QFont::Normal,
                                       AppTheme::withOpacity(AppTheme::white, 0.6));
    busiest->setAlignment(Qt::AlignRight);
    right->addWidget(busiest);
    // The alignment keeps the pill at its own width; without it the layout would stretch it across
    // the column.
    right->addWidget(
        ChartParts::pill(peak.pill, 11, AppTheme::white, AppTheme::withOpacity(AppTheme::white, 0.2)), 0,
        Qt::AlignRight);
    row->addLayout(right);
    return panel;
}

QWidget *hourlyCard(const QList<hourly_trends::HourlyDataPoint> &hours, int peakHour)
{
    auto *card =
        new AnalyticsCardFrame(QStringLiteral("hourlyPatternCard"), AppIcon::history, AppTheme::violet,
                               trKey(QStringLiteral("hourlyPattern")), QStringLiteral("24-hour activity"));
    // The peak hour is passed on with the data, so the columns are built knowing which hour is the
    // peak. It comes from the same insights as the banner.
    card->body()->addWidget(
        new BarPlot(HourlyChartLayout::kPlot, HourlyChartLayout::hourColumns(hours, peakHour)));
    return card;
}

QWidget *weekdayRow(const HourlyChartLayout::WeekdayRow &day)
{
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("weekdayRow"));
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 10);
    row->setSpacing(10);
    QLabel *name = ChartParts::text(day.name, 12, QFont::DemiBold, day.textColour);
    // Name, count and amount have fixed widths so that the bars start and end at the same place in
    // every row. The bar gets the rest: in a row 350 wide, 350 - 32 - 28 - 60 and three gaps of 10
    // leave 200.
    name->setFixedWidth(32);
    row->addWidget(name);
    row->addWidget(
        new ShareBar(day.ratio, day.fillFrom, day.fillTo, 20, 6, HourlyChartLayout::kWeekdayGrowMs), 1);
    QLabel *count = ChartParts::text(day.count, 11, QFont::Bold, day.textColour);
    count->setFixedWidth(28);
    // Right alignment lines the digits of the counts up from one row to the next; the amounts
    // below do the same.
    count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(count);
    QLabel *amount = ChartParts::text(day.amount, 10, QFont::Normal, AppTheme::slate400);
    amount->setFixedWidth(60);
    amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(amount);
    return holder;
}

QWidget *weekdayCard(const QList<hourly_trends::DayOfWeekData> &days)
{
    auto *card =
        new AnalyticsCardFrame(QStringLiteral("dayOfWeekCard"), AppIcon::dateRange, AppTheme::emerald,
                               trKey(QStringLiteral("dayOfWeek")), QStringLiteral("Weekly order pattern"));
    // One row per entry, in the order weekdayRows returns them.
    for (const auto &day : HourlyChartLayout::weekdayRows(days))
        card->body()->addWidget(weekdayRow(day));
    return card;
}

} // namespace

HourlyTrendsWidget::HourlyTrendsWidget(const QList<hourly_trends::HourlyDataPoint> &hours,
                                       const QList<hourly_trends::DayOfWeekData> &days,
                                       const std::optional<hourly_trends::HourlyInsights> &insights,
                                       QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("businessHoursCard"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::s4);
    // Without a peak there is no banner, and the cards move up to the top of the block.
    if (const auto peak = HourlyChartLayout::peakBanner(insights))
        column->addWidget(banner(*peak));
    // The header gives _cards no initial value and resizeEvent uses it unchecked, so it must be
    // set here, before a resize event can arrive. The direction picked now is provisional, as the
    // widget may not yet be in its final window; later resizes correct it.
    _cards = new QBoxLayout(isSideBySide() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    _cards->setSpacing(Spacing::s4);
    // The equal stretch factors share the width evenly when the cards stand side by side. Top
    // alignment leaves each card at its own height instead of stretching the shorter one, while it
    // still fills its width.
    _cards->addWidget(hourlyCard(hours, HourlyChartLayout::peakHourOf(insights)), 1, Qt::AlignTop);
    _cards->addWidget(weekdayCard(days), 1, Qt::AlignTop);
    column->addLayout(_cards);
}

bool HourlyTrendsWidget::isSideBySide() const
{
    // A widget without a parent is its own window, so this then measures the widget itself.
    // Otherwise margins or a side panel around the block do not count: a block 700 wide in a
    // window 1000 wide is judged by 1000.
    return HourlyChartLayout::sideBySide(window()->width());
}

void HourlyTrendsWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Changing the direction rearranges the existing cards; neither is rebuilt.
    _cards->setDirection(isSideBySide() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}
