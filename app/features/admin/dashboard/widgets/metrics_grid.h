#pragma once
// A wrapping grid of metric cards: the column count and card width follow the page body's width (see
// MetricGridLayout); its height follows the rows it needs.

#include "features/admin/dashboard/widgets/metric_grid_layout.h"

#include <QList>
#include <QWidget>

class DashboardMetricCard;

class MetricsGrid : public QWidget
{
    Q_OBJECT
public:
    MetricsGrid(MetricSection section, QWidget *parent = nullptr);

    void addCard(DashboardMetricCard *card);
    void setDesktop(bool isDesktop);
    const QList<DashboardMetricCard *> &cards() const { return _cards; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override { return {width(), heightForWidth(width())}; }

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    void place();

    MetricSection _section;
    bool _desktop = true;
    QList<DashboardMetricCard *> _cards;
};
