#include "gui/kit/shadow_surface.h"

#include "gui/kit/soft_shadow.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>
#include <cmath>

namespace
{

class ShadowCaster;
// Every caster alive, so a surface finds its casters without walking its whole tree at each paint. Casters
// are few (a handful of cards per page) and live on the GUI thread.
QList<ShadowCaster *> &allCasters()
{
    static QList<ShadowCaster *> casters;
    return casters;
}

// Held by a widget that casts shadows: the boxes and their shapes, and the repaint of the surface whenever
// the widget moves, changes size, shows or hides.
class ShadowCaster : public QObject
{
public:
    ShadowCaster(QWidget *owner, std::function<QList<ShadowSurface::Cast>()> casts)
        : QObject(owner), casts(std::move(casts)), _owner(owner)
    {
        owner->installEventFilter(this);
        allCasters().append(this);
    }
    ~ShadowCaster() override { allCasters().removeOne(this); }

    QWidget *owner() const { return _owner; }
    ShadowSurface *surface() const
    {
        for (QWidget *up = _owner->parentWidget(); up; up = up->parentWidget())
            if (auto *found = qobject_cast<ShadowSurface *>(up))
                return found;
        return nullptr;
    }
    // The part of `on` a shadow of the widget may cover.
    QRect reach(const QWidget *on, const ShadowSurface::Shape &shape) const
    {
        const int blur = int(std::ceil(shape.blur));
        const QRect box(_owner->mapTo(on, QPoint(0, 0)), _owner->size());
        return box.united(box.translated(0, int(std::ceil(shape.dy))).adjusted(-blur, -blur, blur, blur));
    }

    const std::function<QList<ShadowSurface::Cast>()> casts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ParentChange:
            if (ShadowSurface *on = surface())
                on->update();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *_owner;
};

} // namespace

ShadowSurface::ShadowSurface(QWidget *parent) : QWidget(parent) {}

void ShadowSurface::cast(QWidget *box, const Shape &shape)
{
    cast(box, [box, shape] { return QList<Cast>{{QRectF(box->rect()), shape}}; });
}

void ShadowSurface::cast(QWidget *owner, std::function<QList<Cast>()> casts)
{
    new ShadowCaster(owner, std::move(casts));
}

void ShadowSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The surface's own background first (a style sheet may give one), the shadows on it.
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    for (const ShadowCaster *caster : std::as_const(allCasters())) {
        QWidget *owner = caster->owner();
        if (caster->surface() != this || !owner->isVisibleTo(this))
            continue;
        const QPointF at = owner->mapTo(this, QPoint(0, 0));
        for (const Cast &one : caster->casts()) {
            const Shape &s = one.shape;
            if (caster->reach(this, s).intersects(event->rect()))
                SoftShadow::paintTiled(painter, one.box.translated(at), s.radius, s.colour, s.blur, s.dy);
        }
    }
}
