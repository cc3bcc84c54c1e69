#pragma once
// The dishes of the counter menu: a progress indicator while the menu loads, the cards of the dishes the
// filters leave in a vertical scroll (150 wide on the desktop, columns by width on mobile), and otherwise
// "No Item Found" with a button that offers the search text as a custom item. A dish's card is built when
// it first comes near the part shown; a search or category choice hides and moves the cards already built.

#include "features/admin/manual_bill/view/card_flow_area.h"

#include <QHash>
#include <QPointer>

class CounterBill;
class QPushButton;

class ManualMenuArea : public CardFlowArea
{
    Q_OBJECT
public:
    ManualMenuArea(CounterBill &bill, bool mobile, QWidget *parent = nullptr);

private:
    // Shows the cards of the filtered dishes; a dish keeps its card until the menu itself changes.
    void rebuildCards();
    void forgetCards();

    QPointer<CounterBill> _bill;
    bool _mobile;
    QPushButton *_offer;
    QHash<QString, QPointer<QWidget>> _cardsByDish;
    bool _cardsStale = false;
};
