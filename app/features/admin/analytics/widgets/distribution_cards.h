#pragma once
// The distribution row's cards: a titled list of buckets with their counts, percentage pills and share bars
// (the order statuses and the payment statuses of the period), and the period's revenue split into
// subtotal, taxes, service charge and discount. Built anew whenever the dashboard record changes.

#include "core/models/response_model/analytics/analytics_dashboard_res.h"
#include "features/admin/analytics/view/charts/distribution_layout.h"
#include "features/admin/analytics/widgets/analytics_card_frame.h"

class DistributionCardWidget : public AnalyticsCardFrame
{
    Q_OBJECT
public:
    DistributionCardWidget(const QString &name, const QString &title, AppIcon icon,
                           const QList<DistributionLayout::Bucket> &buckets, QWidget *parent = nullptr);
};

class RevenueBreakdownCardWidget : public AnalyticsCardFrame
{
    Q_OBJECT
public:
    explicit RevenueBreakdownCardWidget(const analytics_dashboard_res::RevenueBreakdown &breakdown,
                                        QWidget *parent = nullptr);
};
