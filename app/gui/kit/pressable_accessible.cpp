/*
 * Gives marked widgets an accessible node that can act as a button and lists their open pop-ups as
 * children. mark stores a dynamic property: its presence makes the factory choose this node, and
 * its value is read at each question, so a widget can change its answer without a new node. The
 * press action turns into a posted mouse press and release, which take the widget's ordinary click
 * path.
 */
#include "gui/kit/pressable_accessible.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace
{

constexpr char kPressable[] = "accessiblePressable";

// A property that was never set reads as false.
bool isPressable(const QWidget *widget)
{
    return widget->property(kPressable).toBool();
}

// The press reports the left button as held and the release reports none, as Qt does for a real
// click. A widget 100 by 40 is clicked at (50, 20). Qt discards events still posted to a widget
// when it is deleted.
void postClick(QWidget *widget)
{
    const QPointF middle = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(middle);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(
            widget, new QMouseEvent(type, middle, global, Qt::LeftButton, held, Qt::NoModifier));
    }
}

class PressableWidgetAccessible : public QAccessibleWidget
{
public:
    explicit PressableWidgetAccessible(QWidget *widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override
    {
        return isPressable(widget()) ? QAccessible::Button : QAccessibleWidget::role();
    }

    QStringList actionNames() const override
    {
        // The widget's usual actions stay available behind the press; a disabled widget does not
        // offer the press.
        QStringList names = QAccessibleWidget::actionNames();
        if (isPressable(widget()) && widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    // A pop-up the widget opened (its menu) is a window of its own, which the tree lists under no window:
    // it is listed here, under the widget that owns it.
    int childCount() const override { return QAccessibleWidget::childCount() + int(openPopups().size()); }

    QAccessibleInterface *child(int index) const override
    {
        // Own children keep their indices and pop-ups follow: with three own children, index 3 is
        // the first open pop-up.
        const int own = QAccessibleWidget::childCount();
        if (index < own)
            return QAccessibleWidget::child(index);
        const QList<QWidget *> popups = openPopups();
        return index - own < popups.size() ? QAccessible::queryAccessibleInterface(popups.at(index - own))
                                           : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int own = QAccessibleWidget::indexOfChild(child);
        if (own >= 0 || !child)
            return own;
        const int at = int(openPopups().indexOf(qobject_cast<QWidget *>(child->object())));
        return at < 0 ? -1 : QAccessibleWidget::childCount() + at;
    }

    void doAction(const QString &actionName) override
    {
        // The state is checked again because the widget may have been disabled since its actions
        // were listed.
        if (actionName == pressAction() && isPressable(widget()) && widget()->isEnabled())
            postClick(widget());
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    QList<QWidget *> openPopups() const;
};

QList<QWidget *> PressableWidgetAccessible::openPopups() const
{
    QList<QWidget *> popups;
    // Direct children suffice: a pop-up opened by a nested widget belongs to that widget.
    for (QWidget *child : widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->windowType() == Qt::Popup && child->isVisible())
            popups << child;
    }
    return popups;
}

// The test is for a set property, not a true one, so a widget marked false gets this node too and
// can become pressable later.
QAccessibleInterface *pressableFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && widget->property(kPressable).isValid())
        return new PressableWidgetAccessible(widget);
    return nullptr;
}

} // namespace

namespace PressableAccessible
{

void mark(QWidget *widget, bool pressable)
{
    // Qt keeps one entry per factory however often it is asked.
    QAccessible::installFactory(pressableFactory);
    widget->setProperty(kPressable, pressable);
}

} // namespace PressableAccessible
