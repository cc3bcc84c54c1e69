#pragma once
// The mobile bill bar as the counter menu and the cart screen place it: its "CART" opens the cart page on
// top of the counter menu.

#include "features/admin/manual_bill/controller/counter_bill_commands.h"

class CounterBill;
class QWidget;

namespace CounterCart
{
// The bar of the counter menu (`inCartScreen` false) or of the cart screen (true).
QWidget *cartBar(CounterBill &bill, const CounterBillCommands &commands, bool inCartScreen);
} // namespace CounterCart
