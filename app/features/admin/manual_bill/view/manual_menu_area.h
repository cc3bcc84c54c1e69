#pragma once
// The dishes of the counter menu: a progress indicator while the menu loads, the cards of the dishes the
// filters leave in a vertical scroll (150 wide on the desktop, columns by width on mobile), and otherwise
// "No Item Found" with a button that offers the search text as a custom item.

#include "features/admin/manual_bill/view/card_flow_area.h"

#include <QPointer>

class ManualBillController;
class QPushButton;

class ManualMenuArea : public CardFlowArea
{
    Q_OBJECT
public:
    ManualMenuArea(ManualBillController *controller, bool mobile, QWidget *parent = nullptr);

private:
    void rebuildCards();

    QPointer<ManualBillController> _controller;
    bool _mobile;
    QPushButton *_offer;
};
