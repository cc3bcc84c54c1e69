#include "gui/kit/widget_retiring.h"

#include <QLayout>
#include <QWidget>

void replaceWidgetLater(QLayout *layout, QWidget *&current, QWidget *next)
{
    if (current) {
        layout->replaceWidget(current, next);
        current->deleteLater();
    } else {
        layout->addWidget(next);
    }
    current = next;
}
