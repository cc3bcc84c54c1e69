/*
 * Shows a date range picker over the whole window of a given widget and lets the caller await the
 * choice. Confirming stores the range and then closes the overlay; cancelling only closes it. The
 * coroutine resumes when the overlay is destroyed, and returns whatever was stored by then, or
 * nothing.
 */
#include "core/common/widgets/custom_date_range_picker_dialog.h"

#include "core/common/widgets/date_range_picker_overlay.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <qcorosignal.h>

namespace
{

// Keeps the overlay covering its host while the host is resized.
class FollowHost : public QObject
{
public:
    // Parented to the overlay, so the filter goes away together with the widget it resizes.
    FollowHost(QWidget *overlay, QWidget *host) : QObject(overlay), _overlay(overlay)
    {
        host->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            _overlay->setGeometry(static_cast<QWidget *>(watched)->rect());
        // False lets the host handle its own resize as usual.
        return false;
    }

private:
    QWidget *_overlay;
};

} // namespace

QCoro::Task<std::optional<DateRange>> CustomDateRangePickerDialog::show(QWidget *context,
                                                                        std::optional<DateRange> initialRange)
{
    QWidget *host = context ? context->window() : nullptr;
    if (!host)
        co_return std::nullopt;
    // Stays empty unless a range is confirmed, which is how a cancel is told apart.
    auto result = std::make_shared<std::optional<DateRange>>();
    QPointer<DateRangePickerOverlay> overlay;
    overlay = new DateRangePickerOverlay(
        initialRange,
        [result, &overlay](DateRange range) {
            *result = range;
            if (overlay) {
                // Hidden at once, because deleteLater() waits for the event loop.
                overlay->hide();
                overlay->deleteLater();
            }
        },
        [&overlay] {
            if (overlay) {
                overlay->hide();
                overlay->deleteLater();
            }
        },
        host);
    new FollowHost(overlay, host);
    // The filter reacts only to later resizes, so the first size is set here.
    overlay->setGeometry(host->rect());
    overlay->show();
    overlay->raise();
    overlay->setFocus(Qt::PopupFocusReason);
    co_await qCoro(overlay.data(), &QObject::destroyed);
    co_return *result;
}
