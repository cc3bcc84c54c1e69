/*
 * Lays out table cards in a wrapping grid, or one empty state across the whole area. A change of
 * the controller's filtered list runs rebuild, which recreates the children and then positions
 * them with place; a resize only runs place. Both place and heightForWidth take their numbers from
 * metricsFor, so the height asked for matches the rows drawn.
 */
#include "features/admin/tables/widgets/tables_grid.h"

#include "features/admin/tables/controller/tables_controller.h"
#include "gen/assets.h"
#include "gui/kit/empty_state_widget.h"
#include "platform/translator.h"

#include <QResizeEvent>
#include <algorithm>
#include <cmath>

TablesGrid::Metrics TablesGrid::metricsFor(int width, TableCard::Variant variant)
{
    if (variant == TableCard::Variant::desktop) {
        // Fits cards of at least 230 plus a 16 gap into the width less 15 at each side. A width of
        // 1000 gives 986 / 246 = 4 columns of (970 - 48) / 4 = 230.5. The lower limit of 2 lets
        // cards get narrower than 230.
        const int n = std::clamp((width - 30 + 16) / 246, 2, 6);
        return {n, double(width - 30 - (n - 1) * 16) / n, 200, 16, 15};
    }
    // The same with 180 wide cards, gaps of 12 and no side space: 400 gives 2 columns of 194.
    const int n = std::clamp((width + 12) / 192, 2, 6);
    return {n, double(width - (n - 1) * 12) / n, 195, 12, 0};
}

TablesGrid::TablesGrid(TablesController *controller, TableCard::Variant variant, QWidget *parent)
    : QWidget(parent), _controller(controller), _variant(variant)
{
    setObjectName(QStringLiteral("tablesGrid"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The notifier reports later changes only, hence the direct rebuild after it. It stays active
    // only as long as _watch holds it.
    _watch = _controller->filteredTables.addNotifier([this] { rebuild(); });
    rebuild();
}

void TablesGrid::rebuild()
{
    qDeleteAll(_cards);
    _cards.clear();
    delete _empty;
    _empty = nullptr;
    const QList<TableModel> tables = _controller->filteredTables.value();
    if (tables.isEmpty()) {
        _empty = new EmptyStateWidget({.imagePath = Assets::icons::emptyTables.resourcePath(),
                                       .title = trKey(QStringLiteral("noTablesFoundTitle")),
                                       .subtitle = trKey(QStringLiteral("addTablesToStart"))},
                                      this);
        _empty->setObjectName(QStringLiteral("tablesEmptyState"));
        // A child added to a parent that is already visible stays hidden until shown; the cards
        // below need the same.
        _empty->show();
    }
    for (const TableModel &table : tables) {
        auto *card = new TableCard(_controller, table, _variant, this);
        card->show();
        _cards.append(card);
    }
    place();
    updateGeometry();
}

int TablesGrid::heightForWidth(int width) const
{
    if (_empty)
        return _empty->sizeHint().height();
    const Metrics m = metricsFor(width, _variant);
    // Rounds up: 9 cards in 4 columns make (9 + 3) / 4 = 3 rows.
    const int rows = (int(_cards.size()) + m.columns - 1) / m.columns;
    return rows ? rows * m.cardHeight + (rows - 1) * m.gap + m.gap : 0;
}

QSize TablesGrid::sizeHint() const
{
    return {width(), heightForWidth(width())};
}

void TablesGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void TablesGrid::place()
{
    if (_empty) {
        _empty->setGeometry(rect());
        return;
    }
    const Metrics m = metricsFor(width(), _variant);
    for (int i = 0; i < _cards.size(); ++i) {
        const int row = i / m.columns;
        const int column = i % m.columns;
        const double x = m.sideSpace + column * (m.cardWidth + m.gap);
        _cards[i]->setGeometry(int(std::lround(x)), row * (m.cardHeight + m.gap), int(m.cardWidth),
                               m.cardHeight);
    }
}
