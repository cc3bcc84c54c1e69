/*
 * Extends Qt's application node with the visible pop-up windows, numbered after the children Qt
 * already reports. The pop-ups are collected anew for each question, so nothing has to be told
 * when one opens or closes. install registers the factory first and then drops an older node, so
 * that the next query builds the extended one.
 */
#include "gui/kit/popup_windows_accessible.h"

#include <QAccessibleObject>
#include <QApplication>
#include <QWidget>

namespace
{

// The shown pop-up windows, in the order they were made.
QWidgetList shownPopups()
{
    QWidgetList popups;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowType() == Qt::Popup && widget->isVisible())
            popups << widget;
    }
    return popups;
}

class ApplicationNode : public QAccessibleApplication
{
public:
    int childCount() const override
    {
        return QAccessibleApplication::childCount() + int(shownPopups().size());
    }

    QAccessibleInterface *child(int index) const override
    {
        const int windows = QAccessibleApplication::childCount();
        if (index < 0)
            return nullptr;
        if (index < windows)
            return QAccessibleApplication::child(index);
        // With two windows and one pop-up, index 2 becomes pop-up 0, while index 3 finds nothing
        // and gives null.
        const QWidgetList popups = shownPopups();
        return index - windows < popups.size()
                   ? QAccessible::queryAccessibleInterface(popups.at(index - windows))
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int window = QAccessibleApplication::indexOfChild(child);
        if (window >= 0 || !child)
            return window;
        // An object that is no widget casts to null, which the list never holds, so the answer is
        // -1.
        const int at = int(shownPopups().indexOf(qobject_cast<QWidget *>(child->object())));
        return at < 0 ? -1 : QAccessibleApplication::childCount() + at;
    }
};

QAccessibleInterface *applicationFactory(const QString &, QObject *object)
{
    return object && object == qApp ? new ApplicationNode : nullptr;
}

} // namespace

namespace PopupWindowsAccessible
{

void install()
{
    // Qt keeps one entry per factory however often it is asked.
    QAccessible::installFactory(applicationFactory);
    // The type check keeps a node that is already the extended one, so a repeated call does not
    // discard it.
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(qApp);
    if (node && !dynamic_cast<ApplicationNode *>(node))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(node));
}

} // namespace PopupWindowsAccessible
