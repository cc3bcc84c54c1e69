#include "gui/kit/widget_retiring.h"

#include <QLayout>
#include <QWidget>

void retireLater(QWidget *widget)
{
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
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
