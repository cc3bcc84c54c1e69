#pragma once
// The controls above the counter menu, shared by both layouts: the "All" chip, the "Category" button that
// opens the category drawer, the search field bound to the bill's search text, and the buttons that open
// the custom item dialog. Each follows the bill's state as it changes.

#include <QString>

class CounterBill;
class QLineEdit;
class QWidget;

namespace CounterMenuToolbar
{

// Selected (brand colour) while no category is chosen; a tap clears the category. Shows the dish count.
QWidget *allChip(CounterBill &bill);
// Filled while a category is chosen; a tap opens or closes the drawer. The mobile one has a grid icon.
QWidget *categoryButton(CounterBill &bill, bool mobile);
// Every edit searches; the clear button empties the field and the search.
QLineEdit *searchField(CounterBill &bill, bool mobile);
// Opens the custom item dialog with an empty name.
QWidget *customItemButton(CounterBill &bill, const QString &text, const QString &objectName);

} // namespace CounterMenuToolbar
