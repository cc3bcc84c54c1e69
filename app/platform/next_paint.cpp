#include "platform/next_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace
{

// Sees every event of the application while it waits: a page covered by opaque children is never painted
// itself, so the paint that counts is that of any widget in the same window.
class PaintWatcher : public QObject
{
public:
    PaintWatcher(QWidget *view, std::function<void()> done)
        : QObject(view), _view(view), _done(std::move(done))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (_fired || event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        if (static_cast<QWidget *>(watched)->window() != _view->window())
            return false;
        _fired = true;
        QCoreApplication::instance()->removeEventFilter(this);
        // Queued: runs once the whole frame is painted and shown.
        QMetaObject::invokeMethod(
            this,
            [this] {
                auto done = std::move(_done);
                deleteLater();
                done();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QPointer<QWidget> _view;
    std::function<void()> _done;
    bool _fired = false;
};

} // namespace

namespace NextPaint
{

void watch(QWidget *view, std::function<void()> done)
{
    new PaintWatcher(view, std::move(done));
}

} // namespace NextPaint
