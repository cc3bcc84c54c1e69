#include "features/admin/manual_bill/view/counter_focus_order.h"

#include <QApplication>
#include <QChildEvent>
#include <QLayout>
#include <QSet>
#include <QWidget>

namespace
{

constexpr const char *kPlacedLast = "focusPlacedLast";

void appendInReadingOrder(QWidget *widget, QList<QWidget *> &stops, QSet<QWidget *> &visited);

void appendLayoutInReadingOrder(QLayout *layout, QList<QWidget *> &stops, QSet<QWidget *> &visited)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *widget = item->widget())
            appendInReadingOrder(widget, stops, visited);
        else if (QLayout *inner = item->layout())
            appendLayoutInReadingOrder(inner, stops, visited);
    }
}

// The widget's own stop, then its layout's items in turn, then the children outside any layout (a scroll
// area's contents, an overlay) in the order they were made.
void appendInReadingOrder(QWidget *widget, QList<QWidget *> &stops, QSet<QWidget *> &visited)
{
    if (visited.contains(widget))
        return;
    visited.insert(widget);
    if ((widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
        stops << widget;
    if (QLayout *layout = widget->layout())
        appendLayoutInReadingOrder(layout, stops, visited);
    for (QObject *child : widget->children())
        if (child->isWidgetType() && !static_cast<QWidget *>(child)->isWindow())
            appendInReadingOrder(static_cast<QWidget *>(child), stops, visited);
}

// Moves each control placed last behind the last stop that shares its parent.
void moveLastOnesBack(QList<QWidget *> &stops)
{
    const QList<QWidget *> readOrder = stops;
    for (QWidget *control : readOrder) {
        if (!control->property(kPlacedLast).toBool() || !control->parentWidget())
            continue;
        QWidget *group = control->parentWidget();
        stops.removeOne(control);
        qsizetype after = -1;
        for (qsizetype i = 0; i < stops.size(); ++i)
            if (group->isAncestorOf(stops.at(i)))
                after = i;
        stops.insert(after < 0 ? stops.size() : after + 1, control);
    }
}

// The page's controls that Tab reaches, in the order they are read.
QList<QWidget *> readingOrder(QWidget *page)
{
    QList<QWidget *> stops;
    QSet<QWidget *> visited;
    appendInReadingOrder(page, stops, visited);
    moveLastOnesBack(stops);
    return stops;
}

} // namespace

CounterFocusOrder::CounterFocusOrder(QWidget *page) : QObject(page), _page(page)
{
    _again.setSingleShot(true);
    _again.setInterval(0);
    connect(&_again, &QTimer::timeout, this, &CounterFocusOrder::apply);
    // Widgets land anywhere under the page (a rebuilt cart line, the side menu made at the first wide
    // layout): only the application sees every child added.
    qApp->installEventFilter(this);
    _again.start();
}

void CounterFocusOrder::placeLast(QWidget *control)
{
    control->setProperty(kPlacedLast, true);
}

bool CounterFocusOrder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ChildAdded && !_again.isActive() && _page &&
        static_cast<QChildEvent *>(event)->child()->isWidgetType() && watched->isWidgetType() &&
        (watched == _page || _page->isAncestorOf(static_cast<QWidget *>(watched))))
        _again.start();
    return QObject::eventFilter(watched, event);
}

void CounterFocusOrder::apply()
{
    if (!_page)
        return;
    const QList<QWidget *> stops = readingOrder(_page);
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops.at(i - 1), stops.at(i));
}
