#pragma once
// The two layouts of the counter table picker. Both show the status legend and the tables as cards (a
// progress indicator while loading, "No Tables Found" without tables); a tap on a card starts that table's
// bill and opens the counter menu. The desktop layout has the admin header and the skip-table switch at the
// end of the legend; the mobile one puts the switch on its own line and sizes the cards to the window.

#include "core/models/response_model/table/table_response.h"
#include "features/admin/manual_bill/view/card_flow_area.h"

#include <QPointer>
#include <QWidget>

class ManualBillController;

namespace CounterTablePicker
{
// Starts the table's bill and opens the counter menu on top of the picker.
void openTable(ManualBillController *controller, const TableModel &table);
} // namespace CounterTablePicker

// Loader, cards or the empty text, following the controller's tables.
class CounterTableArea : public CardFlowArea
{
    Q_OBJECT
public:
    CounterTableArea(ManualBillController *controller, bool mobile, QWidget *parent = nullptr);

private:
    void rebuildCards();

    QPointer<ManualBillController> _controller;
    bool _mobile;
};

class ManualBillingTableDesktop : public QWidget
{
    Q_OBJECT
public:
    explicit ManualBillingTableDesktop(ManualBillController *controller, QWidget *parent = nullptr);
};

class ManualBillingTableMobile : public QWidget
{
    Q_OBJECT
public:
    explicit ManualBillingTableMobile(ManualBillController *controller, QWidget *parent = nullptr);
};
