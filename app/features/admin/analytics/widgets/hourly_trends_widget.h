#pragma once
// The business-hours block: the peak-hour banner (only for a peak hour after midnight), the hourly pattern
// (a 140-pixel bar plot of orders by hour) and the day-of-week bars, side by side in a window wider than
// 768 pixels, else stacked. Built anew whenever the hourly trends record changes.

#include "core/models/response_model/analytics/hourly_trends.h"

#include <QWidget>

class QBoxLayout;

class HourlyTrendsWidget : public QWidget
{
    Q_OBJECT
public:
    HourlyTrendsWidget(const QList<hourly_trends::HourlyDataPoint> &hours,
                       const QList<hourly_trends::DayOfWeekData> &days,
                       const std::optional<hourly_trends::HourlyInsights> &insights,
                       QWidget *parent = nullptr);

    bool isSideBySide() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QBoxLayout *_cards;
};
