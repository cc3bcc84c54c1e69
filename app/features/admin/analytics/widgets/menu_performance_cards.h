#pragma once
// The menu performance cards: the best-selling items (the first five, medals for the first three, bars
// relative to the best of them) and every category's revenue with its share and a bar relative to the best
// category. Built anew whenever the menu performance record changes.

#include "core/models/response_model/analytics/menu_analysis.h"
#include "features/admin/analytics/widgets/analytics_card_frame.h"

namespace MenuPerformanceLayout
{
struct Categories;
}

class TopSellingItemsWidget : public AnalyticsCardFrame
{
    Q_OBJECT
public:
    explicit TopSellingItemsWidget(const QList<menu_analysis::TopItem> &items, QWidget *parent = nullptr);
};

class CategoryPerformanceWidget : public AnalyticsCardFrame
{
    Q_OBJECT
public:
    explicit CategoryPerformanceWidget(const QList<menu_analysis::CategoryPerformance> &entries);

private:
    explicit CategoryPerformanceWidget(const MenuPerformanceLayout::Categories &table);
};
