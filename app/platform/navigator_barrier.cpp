#include "platform/navigator_barrier.h"

#include "platform/navigator.h"

#include <QMouseEvent>
#include <algorithm>

namespace
{

constexpr const char *kSurfaceProperty = "dialogSurface";

// Whether `pos` (in the barrier's coordinates) falls on the part of `content` that is the dialog: its marked
// surfaces when it marks any, else its whole box.
bool onSurface(const QWidget *content, const QWidget *barrier, QPoint pos)
{
    QList<const QWidget *> surfaces;
    if (!content->property(kSurfaceProperty).toBool()) {
        for (const QWidget *child : content->findChildren<QWidget *>())
            if (child->property(kSurfaceProperty).toBool() && child->isVisibleTo(content))
                surfaces << child;
    }
    if (surfaces.isEmpty())
        return content->geometry().contains(pos);
    return std::any_of(surfaces.begin(), surfaces.end(), [&](const QWidget *surface) {
        return QRect(surface->mapTo(barrier, QPoint(0, 0)), surface->size()).contains(pos);
    });
}

} // namespace

void DialogBarrier::mousePressEvent(QMouseEvent *e)
{
    // The barrier takes every press that reaches it: nothing beneath it receives one.
    e->accept();
    if (content && onSurface(content, this, e->position().toPoint()))
        return;
    if (onOutsideTap)
        onOutsideTap();
}

void Navigator::markSurface(QWidget *surface)
{
    surface->setProperty(kSurfaceProperty, true);
}
