#pragma once
// Tab walks a counter page as it reads: top to bottom and left to right, each layout's items in turn (the
// side menu, the page's header and tool row, the dishes, then the cart column), whatever order its widgets
// were made in. A control placed last comes after the other controls of the widget that holds it (the bill's
// Print after View Invoice). The order is set again once the page has settled after any widget lands in it,
// so the cart lines, charges and reward chips built later keep their places.
//
//   new CounterFocusOrder(page);                // owned by the page
//   CounterFocusOrder::placeLast(printButton);  // where the button is made

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

class CounterFocusOrder : public QObject
{
    Q_OBJECT
public:
    explicit CounterFocusOrder(QWidget *page);

    static void placeLast(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();

    QPointer<QWidget> _page;
    QTimer _again;
};
