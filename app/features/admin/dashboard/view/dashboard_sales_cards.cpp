#include "features/admin/dashboard/view/dashboard_sales_cards.h"

#include "platform/installed.h"

namespace DashboardSalesCards
{
// The root installs it once, before the first page is built.
using Slot = Installed<struct SalesCardsSlot, Builder>;

void setBuilder(Builder builder)
{
    Slot::value() = std::move(builder);
}

QList<QWidget *> build()
{
    return Slot::value() ? Slot::value()() : QList<QWidget *>{};
}

} // namespace DashboardSalesCards
