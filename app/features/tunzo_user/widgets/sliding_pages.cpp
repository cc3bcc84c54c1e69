#include "features/tunzo_user/widgets/sliding_pages.h"

#include "core/utils/repeating_timer.h"

#include <QMouseEvent>
#include <QVariantAnimation>

namespace
{

// A drag at least this long, mostly sideways, turns the page.
constexpr int swipeDistance = 40;

int wrapped(int page, int count)
{
    return count > 0 ? ((page % count) + count) % count : 0;
}

} // namespace

SlidingPages::SlidingPages(QWidget *parent) : QWidget(parent), _slide(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("slidingPages"));
    _slide->setStartValue(0.0);
    _slide->setEndValue(1.0);
    connect(_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _travel = value.toReal();
        place();
    });
}

SlidingPages::~SlidingPages() = default;

void SlidingPages::addPage(QWidget *page)
{
    page->setParent(this);
    _pages.append(page);
    place();
}

int SlidingPages::currentIndex() const
{
    return wrapped(_page, count());
}

bool SlidingPages::isAutoAdvancing() const
{
    return _timer && _timer->isActive();
}

void SlidingPages::autoAdvance(std::chrono::milliseconds interval, int slideMs, QEasingCurve curve)
{
    _slideMs = slideMs;
    _curve = curve;
    _timer = RepeatingTimer::create();
    _timer->start(interval, [this] {
        if (isVisible())
            next();
    });
}

void SlidingPages::next()
{
    slideBy(1);
}

void SlidingPages::previous()
{
    slideBy(-1);
}

void SlidingPages::slideBy(int step)
{
    if (count() < 2)
        return;
    _from = _page;
    _page += step;
    _slide->stop();
    _slide->setDuration(_slideMs);
    _slide->setEasingCurve(_curve);
    _travel = 0;
    place();
    _slide->start();
    Q_EMIT currentIndexChanged(currentIndex());
}

void SlidingPages::place()
{
    const int w = width();
    for (int i = 0; i < count(); ++i)
        _pages.at(i)->hide();
    if (_pages.isEmpty())
        return;
    QWidget *shown = _pages.at(currentIndex());
    if (_travel >= 1 || _from == _page) {
        shown->setGeometry(rect());
        shown->show();
        return;
    }
    const int direction = _page > _from ? 1 : -1;
    const int moved = int(w * _travel);
    QWidget *leaving = _pages.at(wrapped(_from, count()));
    leaving->setGeometry(-direction * moved, 0, w, height());
    leaving->show();
    shown->setGeometry(direction * (w - moved), 0, w, height());
    shown->show();
}

void SlidingPages::resizeEvent(QResizeEvent *)
{
    place();
}

void SlidingPages::mousePressEvent(QMouseEvent *event)
{
    _pressAt = event->position();
}

void SlidingPages::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF moved = event->position() - _pressAt;
    if (std::abs(moved.x()) < swipeDistance || std::abs(moved.x()) < std::abs(moved.y()))
        return;
    slideBy(moved.x() < 0 ? 1 : -1);
}
