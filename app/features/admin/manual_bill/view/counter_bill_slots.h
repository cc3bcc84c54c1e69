#pragma once
// The places in the counter screens where the money half of the bill stands: the bill summary and its
// action footer, the mobile bill bar, and the skip-table switch. Each function builds what stands in its
// place, so the screens never name those widgets themselves.

class QWidget;

namespace CounterBillSlots
{

// Under the desktop cart list: the bill summary and the footer with the inputs, total and actions.
QWidget *desktopBillSummary();
// Under the mobile cart list: the "Bill details" card.
QWidget *mobileBillSummary();
// The bar pinned at the bottom of the mobile counter menu (`inCartScreen` false) and cart screen (true).
QWidget *mobileCartBar(bool inCartScreen);
// The skip-table switch of the table picker's legend row.
QWidget *skipTableSwitch();

} // namespace CounterBillSlots
