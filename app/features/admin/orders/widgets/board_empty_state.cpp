/*
 * Works out why the board shows no orders and words the placeholder to match. The title and the
 * subtitle each derive the reason from the board's current filters, so they agree as long as both
 * are read from the same state. Nothing is kept between calls, so a changed filter needs a newly
 * built widget.
 */
#include "features/admin/orders/widgets/board_empty_state.h"

#include "features/admin/orders/controller/admin_order_controller.h"
#include "gen/assets.h"
#include "gui/kit/empty_state_widget.h"
#include "platform/translator.h"

namespace
{

enum class Reason { kitchen, search, label, dates, nothing, status };

// Several filters can be active at once and the first match wins, so the order of the tests
// matters: a search made in kitchen mode still gives the kitchen text, and a selected status comes
// before the label.
Reason reasonOf(const AdminOrderController &board)
{
    const QString label = board.filterLabel();
    if (board.isKitchenMode() || label.toLower() == QLatin1String("kitchen"))
        return Reason::kitchen;
    if (!board.searchQuery().trimmed().isEmpty())
        return Reason::search;
    if (board.selectedStatus())
        return Reason::status;
    // The label "all", in any case, counts as no filter and falls through to the date test.
    if (!label.isEmpty() && label.toLower() != QLatin1String("all"))
        return Reason::label;
    return board.startDateFilter().isEmpty() ? Reason::nothing : Reason::dates;
}

// "noPendingOrders" ... by the selected status.
QString statusKey(const AdminOrderController &board)
{
    // Both callers ask only after a status was found, so the pending fallback merely keeps the
    // optional from being read empty. The next line needs a name of at least one character.
    QString name = OrderStatusX::name(board.selectedStatus().value_or(OrderStatus::pending));
    name[0] = name[0].toUpper();
    return QStringLiteral("no") + name + QStringLiteral("Orders");
}

} // namespace

namespace BoardEmptyState
{

QString title(const AdminOrderController &board)
{
    switch (reasonOf(board)) {
    case Reason::kitchen:
        return trKey(QStringLiteral("noOrdersFoundInKitchenMode"));
    case Reason::label:
        return trParams(QStringLiteral("noStatusOrdersFound"),
                        {{QStringLiteral("status"), board.filterLabel()}});
    case Reason::status:
        // For pending orders the key becomes "noPendingOrdersFound", so each status that can be
        // selected needs its own translations for the title and the subtitle.
        return trKey(statusKey(board) + QStringLiteral("Found"));
    // Search, dates and an unfiltered board share the general title; only their subtitles differ.
    default:
        return trKey(QStringLiteral("noOrdersFound"));
    }
}

QString subtitle(const AdminOrderController &board)
{
    switch (reasonOf(board)) {
    case Reason::kitchen:
        return trKey(QStringLiteral("noOrdersFoundInKitchenModeSubtitle"));
    case Reason::search:
        // The query is trimmed as in the test for the search reason, so the text shows it without
        // outer spaces.
        return trParams(QStringLiteral("noOrdersFoundMatchingQuery"),
                        {{QStringLiteral("query"), board.searchQuery().trimmed()}});
    case Reason::label:
        return trParams(QStringLiteral("noStatusOrdersSubtitle"),
                        {{QStringLiteral("status"), board.filterLabel()}});
    case Reason::dates:
        return trKey(QStringLiteral("tryAdjustingFilters"));
    case Reason::nothing:
        return trKey(QStringLiteral("ordersWillAppearHere"));
    case Reason::status:
        return trKey(statusKey(board) + QStringLiteral("Subtitle"));
    }
    return {};
}

QWidget *build(const AdminOrderController &board, QWidget *parent)
{
    auto *placeholder = new EmptyStateWidget({.imagePath = Assets::icons::emptyOrders.resourcePath(),
                                              .title = title(board),
                                              .subtitle = subtitle(board)},
                                             parent);
    placeholder->setObjectName(QStringLiteral("emptyOrders"));
    return placeholder;
}

} // namespace BoardEmptyState
