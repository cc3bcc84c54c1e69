#pragma once
// The counter bill's cart: lines identified by the dish and its variant's label (a line without a label
// matches only another line without one), in the order they were added.

#include "core/models/response_model/menu/menu_cart_item.h"

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

namespace CounterBillCart
{

using Lines = QList<CartMenuItem>;
using RememberedVariants = QMap<QString, MenuVariants>; // by dish identifier ("" for a dish without one)

QString dishKey(const MenuItem &item);
// The variant a dish is added with: the given one, else the remembered one, else its first, else none.
std::optional<MenuVariants> variantFor(const MenuItem &item, const std::optional<MenuVariants> &given,
                                       const RememberedVariants &remembered);
// The first line of that identity, or -1.
qsizetype find(const Lines &lines, const std::optional<QString> &id, const std::optional<QString> &label);
// Raises the matching line by one, or appends a line of quantity 1 priced at the variant's price.
void add(Lines &lines, const MenuItem &item, const std::optional<MenuVariants> &variant);
// Takes one unit from the line at `index`; a line of quantity 1 or less goes.
void takeOne(Lines &lines, qsizetype index);
// A line of the given name, quantity, label and price that never merges with another.
CartMenuItem customLine(const QString &name, int quantity, const QString &label, double price, qint64 nowMs);

} // namespace CounterBillCart
