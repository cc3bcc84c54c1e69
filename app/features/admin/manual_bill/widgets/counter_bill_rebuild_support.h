#pragma once
// Helpers of the counter bill's pieces that follow the bill: showing a piece as the state says, and
// emptying a holder before its lines are built again.

#include <QLayout>
#include <QWidget>

// A widget without a parent yet is only ever hidden: showing it would open it as a window of its own.
inline void showWhen(QWidget *widget, bool shown)
{
    if (shown && !widget->parentWidget())
        return;
    widget->setVisible(shown);
}

// Takes every widget out of `holder`'s layout at once. A widget whose control is being pressed (the press
// that caused the rebuild) is deleted once that press is over.
inline void clearLines(QWidget *holder)
{
    QLayout *column = holder->layout();
    while (QLayoutItem *item = column->takeAt(0)) {
        if (QWidget *line = item->widget()) {
            line->hide();
            line->setParent(nullptr);
            line->deleteLater();
        }
        delete item;
    }
}
