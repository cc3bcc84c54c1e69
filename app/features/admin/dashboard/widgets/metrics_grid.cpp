/*
 * Places the cards by hand instead of with a Qt layout. Adding a card, switching the desktop mode
 * and resizing all end in the same placement step, which adds the page margins back to the grid's
 * own width, since the column rules expect the body's. The height calculation repeats that column
 * choice, so the parent layout can reserve the rows needed.
 */
#include "features/admin/dashboard/widgets/metrics_grid.h"

#include "features/admin/dashboard/widgets/dashboard_metric_card.h"

#include <cmath>

MetricsGrid::MetricsGrid(MetricSection section, QWidget *parent) : QWidget(parent), _section(section)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void MetricsGrid::addCard(DashboardMetricCard *card)
{
    card->setParent(this);
    _cards.append(card);
    place();
}

void MetricsGrid::setDesktop(bool isDesktop)
{
    if (_desktop == isDesktop)
        return;
    _desktop = isDesktop;
    place();
}

int MetricsGrid::heightForWidth(int width) const
{
    if (_cards.isEmpty())
        return 0;
    const int columns = MetricGridLayout::columns(_section, _desktop, width + MetricGridLayout::kBodyMargins);
    // Rounds up, so a part-filled row counts: five cards in three columns make (5 + 2) / 3 = 2
    // rows, 2 * 96 + 12 = 204 pixels high.
    const int rows = int((_cards.size() + columns - 1) / columns);
    const int cardHeight = _cards.first()->sizeHint().height();
    return rows * cardHeight + (rows - 1) * int(MetricGridLayout::kGap);
}

void MetricsGrid::resizeEvent(QResizeEvent *)
{
    place();
}

void MetricsGrid::place()
{
    const double body = width() + MetricGridLayout::kBodyMargins;
    const int columns = MetricGridLayout::columns(_section, _desktop, body);
    const double cardWidth = MetricGridLayout::cardWidth(_section, _desktop, body);
    for (int i = 0; i < _cards.size(); ++i) {
        const int row = i / columns;
        const int column = i % columns;
        const double x = column * (cardWidth + MetricGridLayout::kGap);
        const int height = _cards[i]->sizeHint().height();
        // Rounding the width down keeps the last card inside the right edge even where its x is
        // rounded up.
        _cards[i]->setGeometry(int(std::round(x)), row * (height + int(MetricGridLayout::kGap)),
                               int(std::floor(cardWidth)), height);
    }
    // A change of columns changes the height, and the parent layout has to be told of it.
    setMinimumHeight(heightForWidth(width()));
    updateGeometry();
}
