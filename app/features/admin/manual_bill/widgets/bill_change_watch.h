#pragma once
// The one list of the counter bill's changes that move its amounts (cart, charges, discount value and
// type, loyalty reward, extra charge switch; edits of the extra charge arrive as cart changes).

#include <functional>

class ManualBillController;
class QObject;

// Calls `onChange` whenever the bill's amounts may have moved, for as long as `context` lives.
void whenBillChanges(ManualBillController *bill, QObject *context, const std::function<void()> &onChange);
