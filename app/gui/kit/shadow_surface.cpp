#include "gui/kit/shadow_surface.h"

#include "gui/kit/soft_shadow.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>
#include <cmath>

namespace
{

// Held by a box that casts a shadow: its shape, and the repaint of the surface whenever the box moves,
// changes size, shows or hides.
class ShadowCaster : public QObject
{
public:
    ShadowCaster(QWidget *box, const ShadowSurface::Shape &shape) : QObject(box), shape(shape), _box(box)
    {
        box->installEventFilter(this);
    }

    QWidget *box() const { return _box; }
    ShadowSurface *surface() const
    {
        for (QWidget *up = _box->parentWidget(); up; up = up->parentWidget())
            if (auto *found = qobject_cast<ShadowSurface *>(up))
                return found;
        return nullptr;
    }
    // The part of `surface` the shadow may cover.
    QRect reach(const QWidget *on) const
    {
        const int blur = int(std::ceil(shape.blur));
        const QRect box(_box->mapTo(on, QPoint(0, 0)), _box->size());
        return box.united(box.translated(0, int(std::ceil(shape.dy))).adjusted(-blur, -blur, blur, blur));
    }

    const ShadowSurface::Shape shape;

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
    QWidget *_box;
};

} // namespace

ShadowSurface::ShadowSurface(QWidget *parent) : QWidget(parent) {}

void ShadowSurface::cast(QWidget *box, const Shape &shape)
{
    new ShadowCaster(box, shape);
}

void ShadowSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The surface's own background first (a style sheet may give one), the shadows on it.
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    // The casters carry no meta-object of their own: they are told from the other objects by their type.
    for (const QObject *object : findChildren<QObject *>()) {
        const auto *caster = dynamic_cast<const ShadowCaster *>(object);
        if (!caster)
            continue;
        QWidget *box = caster->box();
        if (!box->isVisibleTo(this) || caster->surface() != this ||
            !caster->reach(this).intersects(event->rect()))
            continue;
        const Shape &s = caster->shape;
        SoftShadow::paintTiled(painter, QRectF(box->mapTo(this, QPoint(0, 0)), box->size()), s.radius,
                               s.colour, s.blur, s.dy);
    }
}
