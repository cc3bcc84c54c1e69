#pragma once
// "Online Ordering Offline": the restaurant of the scanned table takes no orders now. A title row with a
// storefront mark, the restaurant's message and one "OK" button; a tap outside closes it too.

#include <QString>

namespace OrderingOfflineDialog
{
inline const QString dialogName = QStringLiteral("orderingOffline");
// Opens the notice unless a dialog is already open (notices are never stacked).
void showUnlessDialogOpen(const QString &message);
} // namespace OrderingOfflineDialog
