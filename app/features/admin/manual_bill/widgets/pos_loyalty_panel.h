#pragma once
// The loyalty reward of the counter bill's customer: a thin progress line while the lookup runs, nothing
// without a known customer (or with a programme that is off and no reward ready), otherwise a green panel
// with the customer, one chip per ready reward (choosing a chip applies it, choosing the applied one again
// removes it), what an applied reward means, and the progress towards the next one. Rebuilt whenever the
// bill's loyalty state changes.

#include <QPointer>
#include <QWidget>

class CounterBill;
class QVBoxLayout;

class PosLoyaltyPanel : public QWidget
{
    Q_OBJECT
public:
    explicit PosLoyaltyPanel(CounterBill &bill, QWidget *parent = nullptr);

private:
    void rebuild();
    void buildPanel();

    QPointer<CounterBill> _bill;
    QWidget *_content;
};
