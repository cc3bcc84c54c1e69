#pragma once
// What the top-items and category cards draw: the first five items in the record's order with medals for
// the first three and bars relative to the best of the five; every category sorted by revenue, with its
// share of the total, a bar relative to the best category and a colour from a cycle of six.
//
//   eight items: ranks 1..5 as received; categories 300, 100: bars 1 and 1/3, shares "75%" and "25%"

#include "core/models/response_model/analytics/menu_analysis.h"

#include <QColor>
#include <QList>
#include <QString>

namespace MenuPerformanceLayout
{

inline constexpr int kTopItems = 5;

struct ItemRow {
    int rank = 0;
    QString badge; // the rank: "#1" .. "#5"
    QColor medal; // the medal shown in place of the rank: gold, silver, bronze for ranks 1 to 3; else invalid
    QString name;
    QString quantity; // "12x"
    QString amount;
    double fraction = 0; // 0..1
    QColor barFrom;
    QColor barTo;
};

struct CategoryRow {
    QString name;
    QString amount;
    QString share; // "33%"
    QString units; // "12 units sold"
    double fraction = 0;
    QColor colour;
};

struct Categories {
    QList<CategoryRow> rows;
    QString caption; // "3 categories"
    QString total;   // empty when the total is not above 0
};

QList<ItemRow> topItems(const QList<menu_analysis::TopItem> &items);
Categories categories(const QList<menu_analysis::CategoryPerformance> &entries);

} // namespace MenuPerformanceLayout
