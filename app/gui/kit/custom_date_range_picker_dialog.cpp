#include "gui/kit/custom_date_range_picker_dialog.h"

#include "gui/kit/date_range_picker_overlay.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <coroutine>
#include <functional>

namespace
{

// Keeps the overlay covering its host while the host is resized.
class FollowHost : public QObject
{
public:
    FollowHost(QWidget *overlay, QWidget *host) : QObject(overlay), _overlay(overlay)
    {
        host->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            _overlay->setGeometry(static_cast<QWidget *>(watched)->rect());
        return false;
    }

private:
    QWidget *_overlay;
};

// Closes the overlay, as Cancel does, once the control that opened it leaves the screen: its page went under
// another page or was deleted. The window being minimised is no page change and keeps it open.
class CloseWithContext : public QObject
{
public:
    CloseWithContext(QWidget *overlay, QWidget *context, std::function<void()> close)
        : QObject(overlay), _close(std::move(close))
    {
        context->installEventFilter(this);
        connect(context, &QObject::destroyed, this, [this] { _close(); });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous())
            _close();
        return false;
    }

private:
    std::function<void()> _close;
};

// Resumes the waiting coroutine from the event loop once the overlay is gone, whichever way it closed. A
// signal wait on the overlay itself would never finish: its queued call dies with the overlay. The awaiter
// holds a plain pointer on purpose: built with GCC 12, an awaiter temporary holding a QPointer was destroyed
// twice.
struct OverlayClosed {
    QObject *overlay;

    bool await_ready() const noexcept { return overlay == nullptr; }
    void await_suspend(std::coroutine_handle<> waiting) const
    {
        QObject::connect(overlay, &QObject::destroyed, qApp, [waiting] {
            QMetaObject::invokeMethod(
                qApp, [waiting] { waiting.resume(); }, Qt::QueuedConnection);
        });
    }
    void await_resume() const noexcept {}
};

} // namespace

QCoro::Task<std::optional<DateRange>> CustomDateRangePickerDialog::show(QWidget *context,
                                                                        std::optional<DateRange> initialRange)
{
    QWidget *host = context ? context->window() : nullptr;
    if (!host)
        co_return std::nullopt;
    auto result = std::make_shared<std::optional<DateRange>>();
    QPointer<DateRangePickerOverlay> overlay;
    const auto close = [&overlay] {
        if (overlay) {
            overlay->hide();
            overlay->deleteLater();
        }
    };
    overlay = new DateRangePickerOverlay(
        initialRange,
        [result, close](DateRange range) {
            *result = range;
            close();
        },
        close, host);
    new FollowHost(overlay, host);
    new CloseWithContext(overlay, context, close);
    overlay->setGeometry(host->rect());
    overlay->show();
    overlay->raise();
    overlay->setFocus(Qt::PopupFocusReason);
    co_await OverlayClosed{overlay.data()};
    co_return *result;
}
