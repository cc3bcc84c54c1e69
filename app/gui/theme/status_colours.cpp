/*
 * Finds the row of a status in a fixed table and picks the column of the surface, so `preparing`
 * is amberDeep on the board but blue on a card; a missing status, or one without a row, ends in
 * grey.
 */
#include "gui/theme/status_colours.h"

#include "gui/theme/app_theme_accents.h"

namespace
{

// A new surface needs a field here, a colour in every row and a case in `statusColour`.
struct StatusColourRow {
    OrderStatus status;
    QColor board;
    QColor card;
    QColor analytics;
};

// A row per status, a column per surface.
const StatusColourRow *rowOf(OrderStatus status)
{
    using namespace AppTheme;
    // clang-format off
    static const StatusColourRow rows[] = {
        // status               board          card           analytics
        {OrderStatus::pending,   orange,        orange,        amber},
        {OrderStatus::preparing, amberDeep,     blue,          blue500},
        {OrderStatus::ready,     blue,          purple,        emerald500},
        {OrderStatus::delivered, primary,       materialGreen, grey},
        {OrderStatus::completed, green,         blueGrey,      emerald},
        {OrderStatus::cancelled, materialRed,   blueGrey,      red500},
    };
    // clang-format on
    for (const StatusColourRow &row : rows)
        if (row.status == status)
            return &row;
    return nullptr;
}

} // namespace

QColor statusColour(std::optional<OrderStatus> status, StatusSurface surface)
{
    const StatusColourRow *row = status ? rowOf(*status) : nullptr;
    if (!row)
        return AppTheme::grey;
    switch (surface) {
    case StatusSurface::board:
        return row->board;
    case StatusSurface::card:
        return row->card;
    case StatusSurface::analytics:
        return row->analytics;
    }
    // Reached only by a value outside the enumerators; with no default label, a compiler can warn
    // about a surface left out above.
    return AppTheme::grey;
}
