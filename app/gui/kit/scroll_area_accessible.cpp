#include "gui/kit/scroll_area_accessible.h"

#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QScrollBar>

namespace
{

class ScrollAreaNode : public QAccessibleWidget
{
public:
    explicit ScrollAreaNode(QAbstractScrollArea *area) : QAccessibleWidget(area, QAccessible::Client) {}

    int childCount() const override { return int(shownChildren().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QWidgetList children = shownChildren();
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children.at(index))
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        return int(shownChildren().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    QAbstractScrollArea *area() const { return static_cast<QAbstractScrollArea *>(widget()); }

    // The viewport, the containers of the scroll bars that are shown and the corner widget when shown.
    QWidgetList shownChildren() const
    {
        QWidgetList children;
        if (QWidget *viewport = area()->viewport())
            children << viewport;
        for (QScrollBar *bar : {area()->horizontalScrollBar(), area()->verticalScrollBar()}) {
            if (bar && bar->isVisible() && bar->parentWidget() != area())
                children << bar->parentWidget();
        }
        if (QWidget *corner = area()->cornerWidget(); corner && corner->isVisible())
            children << corner;
        return children;
    }
};

// Qt asks the factories for each class of an object from the most derived up; the class names of the two
// scroll areas whose node Qt's own factory makes are the ones answered here. Item views and text editors
// are scroll areas too, but Qt's nodes for their own classes are found first.
QAccessibleInterface *scrollAreaFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QScrollArea") && className != QLatin1String("QAbstractScrollArea"))
        return nullptr;
    auto *area = qobject_cast<QAbstractScrollArea *>(object);
    return area ? new ScrollAreaNode(area) : nullptr;
}

} // namespace

namespace ScrollAreaAccessible
{

void install()
{
    // Qt keeps one entry per factory however often it is asked.
    QAccessible::installFactory(scrollAreaFactory);
}

} // namespace ScrollAreaAccessible
