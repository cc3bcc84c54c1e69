/*
 * Turns a downward drag or upward wheel steps at the top of a list into a refresh. While shown,
 * the widget filters the application's events and passes on those that land in the list's
 * viewport. Drags and wheel steps both feed showPull, which moves the badge; past the trigger
 * distance endPull clears the pull and refresh starts the task. _refreshing blocks a second
 * refresh until awaitRefresh ends, and endRefresh then hides the badge and emits refreshFinished.
 */
#include "gui/kit/pull_to_refresh.h"

#include "gui/kit/circular_progress.h"
#include "platform/guarded_zone.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace
{

constexpr int kIndicatorSize = 40;
constexpr int kArcInset = 10;      // from the badge's edge to the arc's box
constexpr int kRestingTop = 16;    // where the indicator spins during a refresh
constexpr int kDragSlop = 8;       // a drag shorter than this is still a tap
constexpr int kWheelNotch = 30;    // pull of one wheel notch (120 eighths of a degree)
constexpr int kWheelPauseMs = 400; // wheel steps further apart than this start a new pull

} // namespace

// The round badge that follows the pull with a growing arc, then spins while the refresh runs.
class RefreshIndicator : public QWidget
{
public:
    RefreshIndicator(QColor colour, qreal stroke, QWidget *parent)
        : QWidget(parent), _colour(colour), _stroke(stroke),
          _spinner(new CircularProgress(colour, kIndicatorSize - 2 * kArcInset, stroke, this))
    {
        setObjectName(QStringLiteral("refreshIndicator"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedSize(kIndicatorSize, kIndicatorSize);
        _spinner->move(kArcInset, kArcInset);
        _spinner->hide();
        hide();
    }
    // 0 to 1 of the trigger distance while pulling.
    void setProgress(qreal progress)
    {
        // Hiding the spinner is also what makes paintEvent draw the arc again after a refresh.
        _spinner->hide();
        _progress = qBound(0.0, progress, 1.0);
        update();
    }
    void spin() { _spinner->show(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(AppTheme::lightGrey, 1));
        p.setBrush(AppTheme::white);
        p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        if (!_spinner->isHidden())
            return;
        p.setPen(QPen(_colour, _stroke, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const qreal inset = kArcInset + _stroke;
        const QRectF arc = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. At
        // progress 0.5 the arc starts at -45 degrees (-720) and spans 150 (2400), so it turns and
        // lengthens together.
        p.drawArc(arc, int((90.0 - 270.0 * _progress) * 16), int(300.0 * _progress * 16));
    }

private:
    QColor _colour;
    qreal _stroke;
    qreal _progress = 0.0;
    CircularProgress *_spinner;
};

PullToRefresh::PullToRefresh(Options options, QWidget *parent)
    : QWidget(parent), _options(std::move(options)),
      _list(_options.list ? _options.list : qobject_cast<QAbstractScrollArea *>(_options.child)),
      _indicator(new RefreshIndicator(_options.colour, _options.strokeWidth, this))
{
    setObjectName(QStringLiteral("pullToRefresh"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (_options.child)
        column->addWidget(_options.child);
    _indicator->raise();
}

PullToRefresh::~PullToRefresh()
{
    // The application object may already be gone when the widget is destroyed late.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool PullToRefresh::isIndicatorShown() const
{
    return !_indicator->isHidden();
}

void PullToRefresh::refresh()
{
    if (_refreshing || !_options.onRefresh)
        return;
    // The flag and the badge are set before the work is started, because work that finishes at
    // once runs endRefresh before this method returns.
    _refreshing = true;
    _indicator->move((width() - kIndicatorSize) / 2, kRestingTop);
    _indicator->show();
    _indicator->raise();
    _indicator->spin();
    GuardedZone::spawn(awaitRefresh(_options.onRefresh(), this));
}

// The widget may be destroyed while the work is awaited, so it is held by a guarded pointer.
QCoro::Task<> PullToRefresh::awaitRefresh(QCoro::Task<> work, QPointer<PullToRefresh> self)
{
    // Ends the refresh also when the work fails (the zone reports the failure).
    struct End {
        QPointer<PullToRefresh> self;
        ~End()
        {
            if (self)
                self->endRefresh();
        }
    } end{std::move(self)};
    co_await std::move(work);
}

void PullToRefresh::endRefresh()
{
    // Cleared before the signal, so a slot may start another refresh.
    _refreshing = false;
    _indicator->hide();
    Q_EMIT refreshFinished();
}

void PullToRefresh::showEvent(QShowEvent *)
{
    // Presses land on the list's cards and buttons first, so the application's events are watched.
    qApp->installEventFilter(this);
}

void PullToRefresh::hideEvent(QHideEvent *)
{
    qApp->removeEventFilter(this);
    // Without the filter no release would arrive to finish the drag, so it is dropped here.
    _armed = _pulling = false;
    if (!_refreshing)
        endPull();
}

void PullToRefresh::resizeEvent(QResizeEvent *)
{
    _indicator->move((width() - kIndicatorSize) / 2, _indicator->y());
}

// The search waits until the list is needed, so a scroll area added to the child after
// construction is still found. A list given in the options is never replaced by a search.
QAbstractScrollArea *PullToRefresh::list()
{
    if (!_list && !_options.list && _options.child)
        _list = _options.child->findChild<QAbstractScrollArea *>();
    return _list;
}

bool PullToRefresh::isInList(QObject *watched)
{
    // The filter also sees objects that are not widgets, so the type is checked before the cast.
    // Calling list() here also fills _list for the lines below.
    if (!watched->isWidgetType() || !list())
        return false;
    QWidget *viewport = _list->viewport();
    auto *widget = static_cast<QWidget *>(watched);
    // Scroll bars lie outside the viewport, so dragging one is not taken for a pull.
    return widget == viewport || viewport->isAncestorOf(widget);
}

bool PullToRefresh::atTop()
{
    if (!list())
        return false;
    const QScrollBar *bar = _list->verticalScrollBar();
    // A list too short to scroll has its value at the minimum and so counts as being at the top.
    return bar->value() <= bar->minimum();
}

bool PullToRefresh::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (isInList(watched))
            return onMouse(watched, static_cast<QMouseEvent *>(event));
        break;
    case QEvent::Wheel:
        if (isInList(watched))
            onWheel(static_cast<QWheelEvent *>(event));
        break;
    default:
        break;
    }
    return false;
}

bool PullToRefresh::onMouse(QObject *watched, QMouseEvent *event)
{
    // An event the receiver ignores travels on to its parents and passes here again: each step acts once.
    if (event->type() == QEvent::MouseButtonPress) {
        if (event->button() == Qt::LeftButton) {
            // Decided at the press: a drag that begins further down the list does not become a
            // pull when it reaches the top.
            _armed = atTop() && !_refreshing;
            _pulling = false;
            _pressAt = event->globalPosition();
        }
        return false;
    }
    if (event->type() == QEvent::MouseMove) {
        if (!_armed || !(event->buttons() & Qt::LeftButton))
            return false;
        // With a press at y 200, a move to 208 is still a tap; 209 starts a pull with distance 9.
        const int down = qRound(event->globalPosition().y() - _pressAt.y());
        if (!_pulling && down > kDragSlop)
            _pulling = true;
        // Once started, the pull lasts until the release. Dragging back above the start shows
        // distance 0, so letting go there does not refresh.
        if (_pulling)
            showPull(qMax(0, down));
        return _pulling;
    }
    if (event->button() != Qt::LeftButton || !_armed)
        return false;
    // Both answers are taken before the reset, since endPull sets _pull to 0.
    const bool pulled = _pulling;
    const bool far = _pull >= kTriggerDistance;
    _armed = _pulling = false;
    if (!pulled)
        return false;
    endPull();
    if (far)
        refresh();
    // The drag was a pull, not a tap: the control it started on is let go far outside itself.
    const QPointF away(-100000.0, -100000.0);
    QMouseEvent cancel(QEvent::MouseButtonRelease, away, away, event->button(), event->buttons(),
                       event->modifiers());
    // The sent release passes this filter too, but _armed is already false, so it reaches the
    // control. Returning true then withholds the real release.
    QCoreApplication::sendEvent(watched, &cancel);
    return true;
}

void PullToRefresh::onWheel(QWheelEvent *event)
{
    // A wheel notch of 120 gives a pull of 30; where the device reports pixels, these are used as
    // they are.
    const int up =
        event->pixelDelta().isNull() ? event->angleDelta().y() * kWheelNotch / 120 : event->pixelDelta().y();
    // Momentum after the fingers lift does not add to the pull, and scrolling down discards what
    // was collected.
    if (_refreshing || up <= 0 || event->phase() == Qt::ScrollMomentum || !atTop()) {
        if (up < 0)
            _wheelPull = 0;
        return;
    }
    if (!_lastWheel.isValid() || _lastWheel.elapsed() > kWheelPauseMs)
        _wheelPull = 0;
    _lastWheel.start();
    _wheelPull += up;
    if (_wheelPull >= kTriggerDistance) {
        _wheelPull = 0;
        endPull();
        refresh();
        return;
    }
    showPull(_wheelPull);
    // The check runs 50 ms after the pause and leaves a newer step alone: with steps at 0 and 300
    // ms, the check at 450 sees 150 elapsed and does nothing, while the one at 750 sees 450 and
    // hides the badge.
    QTimer::singleShot(kWheelPauseMs + 50, this, [this] {
        if (!_refreshing && !_pulling && _lastWheel.elapsed() > kWheelPauseMs)
            endPull();
    });
}

void PullToRefresh::showPull(int distance)
{
    _pull = distance;
    if (_refreshing)
        return;
    const qreal progress = qreal(distance) / kTriggerDistance;
    // The badge slides in from above: distance 9 puts its top at -15, 24 at 0 and 40 at 16, and
    // beyond the cap it stays put.
    const int top = qMin(distance, kTriggerDistance + kRestingTop) - kIndicatorSize + kRestingTop;
    _indicator->setProgress(progress);
    _indicator->move((width() - kIndicatorSize) / 2, top);
    _indicator->show();
    _indicator->raise();
}

void PullToRefresh::endPull()
{
    _pull = 0;
    // During a refresh the badge belongs to the refresh, and endRefresh hides it.
    if (!_refreshing)
        _indicator->hide();
}
