#pragma once
// The card area of the counter screens: a centred progress indicator while loading, the cards in a vertical
// scroll, or the given empty state. The owner chooses what shows and fills the cards.

#include "gui/kit/card_flow.h"

class QStackedLayout;

class CardFlowArea : public QWidget
{
    Q_OBJECT
public:
    CardFlowArea(CardFlow::Geometry geometry, QWidget *emptyState, QWidget *parent = nullptr);

    // "loading", "cards" or "empty".
    QString shownState() const;
    CardFlow *flow() const { return _flow; }

protected:
    // The progress indicator while loading, else the cards when there are any, else the empty state.
    void showState(bool loading);

private:
    QStackedLayout *_stack;
    CardFlow *_flow;
};
