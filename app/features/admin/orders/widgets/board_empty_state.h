#pragma once
// The placeholder of an empty board: its image, and the title and subtitle chosen by what filters it.

#include <QString>

class AdminOrderController;
class QWidget;

namespace BoardEmptyState
{

QString title(const AdminOrderController &board);
QString subtitle(const AdminOrderController &board);
// The image with the title and subtitle under it, named "emptyOrders".
QWidget *build(const AdminOrderController &board, QWidget *parent);

} // namespace BoardEmptyState
