#pragma once
// The two layouts of the counter table picker. Both show the status legend and the tables as cards (a
// progress indicator while loading, "No Tables Found" without tables); a tap on a card starts that table's
// bill and opens the counter menu. The desktop layout has the admin header and the skip-table switch at the
// end of the legend; the mobile one puts the switch on its own line and sizes the cards to the window.

#include "core/models/response_model/table/table_response.h"
#include "features/admin/manual_bill/controller/counter_bill_commands.h"
#include "features/admin/manual_bill/view/card_flow_area.h"

#include <QPointer>
#include <QWidget>

class CounterBill;

namespace CounterTablePicker
{
// Starts the table's bill and opens the counter menu on top of the picker.
void openTable(const CounterBillCommands &commands, const TableModel &table);
} // namespace CounterTablePicker

// Loader, cards or the empty text, following the bill's tables; a tap on a card calls `onChosen`.
class CounterTableArea : public CardFlowArea
{
    Q_OBJECT
public:
    CounterTableArea(CounterBill &bill, std::function<void(const TableModel &)> onChosen, bool mobile,
                     QWidget *parent = nullptr);

private:
    void rebuildCards();

    QPointer<CounterBill> _bill;
    std::function<void(const TableModel &)> _onChosen;
    bool _mobile;
};

class ManualBillingTableDesktop : public QWidget
{
    Q_OBJECT
public:
    ManualBillingTableDesktop(CounterBill &bill, const CounterBillCommands &commands,
                              QWidget *parent = nullptr);
};

class ManualBillingTableMobile : public QWidget
{
    Q_OBJECT
public:
    ManualBillingTableMobile(CounterBill &bill, const CounterBillCommands &commands,
                             QWidget *parent = nullptr);
};
