#include "gui/kit/item_view_editors_accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QPointer>

namespace
{

constexpr char kExposed[] = "accessibleEditorsExposed";
constexpr char kView[] = "accessibleEditorsView";

// The view is looked up among the container's live children, never kept as a pointer: the container's node
// is asked for its children while the container is being deleted, after the view is gone. Only direct
// children are searched: a recursive search steps into the emptied slots of children already deleted.
QAbstractItemView *viewOf(const QWidget *container)
{
    if (!container->property(kExposed).toBool())
        return nullptr;
    for (auto *view : container->findChildren<QAbstractItemView *>(Qt::FindDirectChildrenOnly)) {
        if (view->property(kView).toBool())
            return view;
    }
    return nullptr;
}

class EditorsContainerAccessible : public QAccessibleWidget
{
public:
    explicit EditorsContainerAccessible(QWidget *container) : QAccessibleWidget(container) {}

    int childCount() const override { return QAccessibleWidget::childCount() + int(editors().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const int own = QAccessibleWidget::childCount();
        if (index < own)
            return QAccessibleWidget::child(index);
        const QList<QWidget *> shown = editors();
        return index - own < shown.size() ? QAccessible::queryAccessibleInterface(shown.at(index - own))
                                          : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int own = QAccessibleWidget::indexOfChild(child);
        if (own >= 0 || !child)
            return own;
        const int at = int(editors().indexOf(qobject_cast<QWidget *>(child->object())));
        return at < 0 ? -1 : QAccessibleWidget::childCount() + at;
    }

private:
    // The visible widgets on the view's viewport: open editors and index widgets.
    QList<QWidget *> editors() const
    {
        QList<QWidget *> shown;
        if (QAbstractItemView *view = viewOf(widget())) {
            for (QWidget *child : view->viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (child->isVisible())
                    shown << child;
            }
        }
        return shown;
    }
};

QAccessibleInterface *editorsFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && widget->property(kExposed).toBool())
        return new EditorsContainerAccessible(widget);
    return nullptr;
}

} // namespace

namespace ItemViewEditorsAccessible
{

void expose(QWidget *container, QAbstractItemView *view)
{
    // Qt keeps one entry per factory however often it is asked.
    QAccessible::installFactory(editorsFactory);
    container->setProperty(kExposed, true);
    view->setProperty(kView, true);
}

} // namespace ItemViewEditorsAccessible
