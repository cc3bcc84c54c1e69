#pragma once
// The title and subtitle of an empty board, chosen by what filters it.

#include <QString>

class AdminOrderController;

namespace BoardEmptyState
{

QString title(const AdminOrderController &board);
QString subtitle(const AdminOrderController &board);
// Title and subtitle on two lines.
QString text(const AdminOrderController &board);

} // namespace BoardEmptyState
