#include "gui/kit/widget_retiring.h"

#include "platform/heap_release.h"
#include "platform/navigator.h"

#include <QApplication>
#include <QLayout>
#include <QWidget>

void retireLater(QWidget *widget)
{
    // Hiding the widget that has the keyboard focus would pass the focus along the tab chain, and a scroll
    // area around it would scroll to wherever that leads (a guest's tap on "Add" jumped the menu to its
    // end): the focus goes to the parent, which stays where it is.
    QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == widget || widget->isAncestorOf(focus))) {
        if (QWidget *parent = widget->parentWidget())
            parent->setFocus(Qt::OtherFocusReason);
        else
            focus->clearFocus();
    }
    // Retired in its own click, it takes the rest of that click along (a double click's second half).
    Navigator::instance().controlRetired(widget);
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
    // What the widget held goes back to the system once the change is over.
    HeapRelease::soon();
}

void clearLayoutLater(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget())
            retireLater(widget);
        else if (QLayout *inner = item->layout())
            clearLayoutLater(inner);
        delete item;
    }
}

void replaceWidgetLater(QLayout *layout, QWidget *&current, QWidget *next)
{
    if (current) {
        layout->replaceWidget(current, next);
        retireLater(current);
    } else {
        layout->addWidget(next);
    }
    current = next;
}
