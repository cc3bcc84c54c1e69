#pragma once
// The counter bill's steps that several roads share: a network printer connected through the printer
// settings, a table picked, two dishes, a custom item, a discount and an extra charge.

#include "road_fixture.h"

#include <QString>

namespace CounterBillRoad
{

inline const QString customItem = QStringLiteral("Birthday Cake");
// Where the outbox sends counter bills.
inline const QString billsPath = QStringLiteral("/api/invoices/manual-order");

// Connects the network printer at 127.0.0.1:`port` from the page's printer badge.
void connectNetworkPrinter(const ScreenUser &screen, quint16 port);
// On the counter menu: the dishes, the custom item, the discount and the extra charge.
void fillBill(const ScreenUser &screen);
// From the counter's table page: the network printer at 127.0.0.1:`port`, table T1 and the bill filled.
void fillBillAtT1(const ScreenUser &screen, quint16 port);
// The total the bill shows ("₹1,234.50" as on screen), empty when none is shown.
QString shownTotal();

} // namespace CounterBillRoad
