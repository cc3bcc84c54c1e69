#pragma once
// The admin home's sales row shows cards the analytics area owns (top sellers, today's sales): the
// composition root installs their builder, so the home page builds no other area's widgets. Without a
// builder the row stays empty.

#include <QList>
#include <functional>

class QWidget;

namespace DashboardSalesCards
{

using Builder = std::function<QList<QWidget *>()>;
void setBuilder(Builder builder);

// The installed builder's cards, in the order the row shows them.
QList<QWidget *> build();

} // namespace DashboardSalesCards
