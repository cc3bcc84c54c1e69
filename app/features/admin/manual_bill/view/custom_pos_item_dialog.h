#pragma once
// The dialog that adds an item that is not on the menu (a custom item or an advance booking) to the counter
// bill: name, variant or note, price and quantity. "Add to Cart" refuses an empty name, a price that is not
// above zero and a quantity below one with a snackbar and keeps the dialog open; otherwise it adds the line,
// closes and confirms with a snackbar.

#include <QString>

class CounterBill;
class QWidget;

// Opens the dialog with `initialName` in the name field; returns its content.
QWidget *showCustomPOSItemDialog(CounterBill &bill, const QString &initialName = {});
