/*
 * Describes each grid as a list of card records and builds both with one shared function. A click
 * runs the action kept in the card's record, which selects the section on the controller, if there
 * is one, and then opens a page. Figures travel the other way: the controller's change signal runs
 * a callback that returns one text per card, and texts and cards are matched by position alone.
 */
#include "features/admin/dashboard/widgets/metrics_sections.h"

#include "features/admin/dashboard/controller/dashboard_controller.h"
#include "features/admin/dashboard/widgets/dashboard_metric_card.h"
#include "features/admin/dashboard/widgets/metrics_grid.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/status_colours.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"
#include "session/session_state.h"

#include <QPointer>
#include <functional>

namespace
{

using Counts = DashboardController::OrderCounts;
using Totals = GetInventoryResponse;

// One card's fixed description. The two names are plain pointers, so they must stay valid until
// the grid is built; the lists below use literals.
struct MetricItem {
    const char *name; // the card's object name ends with it
    const char *titleKey;
    AppIcon icon;
    QColor colour;
    std::function<void()> onTap;
};

// A missing count looks the same as a real zero.
QString countText(std::optional<int> count)
{
    return QString::number(count.value_or(0));
}

// Builds the grid's cards and keeps their values following `values`, read again on every `changed`.
template <class Signal>
MetricsGrid *grid(MetricSection section, const QList<MetricItem> &items, DashboardController *dashboard,
                  Signal changed, std::function<QStringList()> values, QWidget *parent)
{
    auto *made = new MetricsGrid(section, parent);
    for (const MetricItem &item : items) {
        auto *card =
            new DashboardMetricCard(trKey(QString::fromLatin1(item.titleKey)), item.icon, item.colour);
        card->setObjectName(QStringLiteral("metricCard_") + QString::fromLatin1(item.name));
        // The card is also the connection's context, so the action cannot run after the card is
        // gone.
        QObject::connect(card, &QAbstractButton::clicked, card, item.onTap);
        made->addCard(card);
    }
    // The plain grid pointer is enough, because the connection below has the grid as its context
    // and ends with it. A list with fewer texts than cards leaves the remaining cards at 0.
    const auto refresh = [made, values] {
        const QStringList texts = values();
        for (int i = 0; i < made->cards().size(); ++i)
            made->cards()[i]->setValue(texts.value(i, QStringLiteral("0")));
    };
    if (dashboard)
        QObject::connect(dashboard, changed, made, refresh);
    // The signal reports later changes only, so figures loaded before the grid was built are shown
    // here. Without a controller this is the only refresh.
    refresh();
    return made;
}

std::function<void()> openBoard(OrderStatus status)
{
    // The status is captured by value, since the click comes long after this call has returned.
    return [status] { MetricsSections::navigateToOrders(status); };
}

// Selects the section and opens the page above the dashboard; the section starts afresh, as from the side
// menu (the menu list without the previous search and filters).
std::function<void()> openPage(HomeScreenType section, QString route)
{
    return [section, route] {
        SessionState::instance().announceSectionChosen(section);
        // Looked up at the click and not captured when the grid is built, so a controller removed
        // or replaced since then does no harm. Without one the page still opens.
        if (auto *dashboard = Get::maybeFind<DashboardController>())
            dashboard->setSelectedScreen(section);
        Navigator::instance().to(route);
    };
}

} // namespace

namespace MetricsSections
{

void navigateToOrders(OrderStatus status)
{
    // The section is selected before the page opens, so the board finds it already set. The status
    // itself is not kept on the controller; it travels only as the route's argument.
    if (auto *dashboard = Get::maybeFind<DashboardController>())
        dashboard->setSelectedScreen(HomeScreenType::order);
    Navigator::instance().to(PageRoutes::orders, QVariant::fromValue(status));
}

MetricsGrid *orders(DashboardController *dashboard, QWidget *parent)
{
    using enum OrderStatus;
    const QList<MetricItem> items{
        {"Pending", "pending", AppIcon::receipt, statusColour(pending, StatusSurface::card),
         openBoard(pending)},
        {"Preparing", "preparing", AppIcon::history, statusColour(preparing, StatusSurface::card),
         openBoard(preparing)},
        {"Ready", "ready", AppIcon::restaurantMenu, statusColour(ready, StatusSurface::card),
         openBoard(ready)},
        {"Delivered", "delivered", AppIcon::shield, statusColour(delivered, StatusSurface::card),
         openBoard(delivered)},
        {"Completed", "completed", AppIcon::checkCircle, statusColour(completed, StatusSurface::card),
         openBoard(completed)},
        {"Cancelled", "cancelled", AppIcon::cancel, statusColour(cancelled, StatusSurface::card),
         openBoard(cancelled)},
    };
    // The callback lives on in the grid's connection after this call. The guarded pointer becomes
    // null when the controller is destroyed, and the cards then fall back to empty counts.
    QPointer<DashboardController> controller(dashboard);
    return grid(
        MetricSection::orders, items, dashboard, &DashboardController::orderCountsChanged,
        [controller] {
            const Counts counts = controller ? controller->orderCounts().value_or(Counts{}) : Counts{};
            // Same order as the cards above: the third text belongs to the third card, Ready. A
            // card added or moved there needs the same change here.
            return QStringList{countText(counts.pending),   countText(counts.preparing),
                               countText(counts.ready),     countText(counts.delivered),
                               countText(counts.completed), countText(counts.cancelled)};
        },
        parent);
}

MetricsGrid *inventory(DashboardController *dashboard, QWidget *parent)
{
    // Unlike the order cards, these go through openPage, which also announces the chosen section
    // and passes no argument to the route.
    const QList<MetricItem> items{
        {"Categories", "categories", AppIcon::menu, AppTheme::materialPink,
         openPage(HomeScreenType::categories, PageRoutes::categories)},
        {"Menu", "menu", AppIcon::restaurantMenu, AppTheme::medalGold,
         openPage(HomeScreenType::menu, PageRoutes::adminMenu)},
        {"Tables", "tables", AppIcon::tableRestaurant, AppTheme::cyan,
         openPage(HomeScreenType::tables, PageRoutes::tables)},
    };
    QPointer<DashboardController> controller(dashboard);
    return grid(
        MetricSection::inventory, items, dashboard, &DashboardController::inventoryDataChanged,
        [controller] {
            // Empty totals stand in both for a missing controller and for totals not yet loaded;
            // the texts again follow the order of the cards.
            const Totals totals = controller ? controller->inventoryData().value_or(Totals{}) : Totals{};
            return QStringList{countText(totals.totalCategories), countText(totals.totalMenuItems),
                               countText(totals.totalTables)};
        },
        parent);
}

} // namespace MetricsSections
