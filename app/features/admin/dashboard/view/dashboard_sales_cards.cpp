#include "features/admin/dashboard/view/dashboard_sales_cards.h"

namespace DashboardSalesCards
{
namespace
{

Builder &installedBuilder()
{
    static Builder builder;
    return builder;
}

} // namespace

void setBuilder(Builder builder)
{
    installedBuilder() = std::move(builder);
}

QList<QWidget *> build()
{
    return installedBuilder() ? installedBuilder()() : QList<QWidget *>{};
}

} // namespace DashboardSalesCards
