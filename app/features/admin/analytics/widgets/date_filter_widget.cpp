/*
 * Paints a chip that shows a date range and, on a click, runs a coroutine that awaits a picker and
 * hands the result to a callback. The picker comes from one process-wide slot, or from the shared
 * dialog when that slot is empty. A choice does not alter the chip's own range: the label changes
 * only through setSelectedRange. Painting reads two flags, open and hovered, and each place that
 * changes them asks for a repaint.
 */
#include "features/admin/analytics/widgets/date_filter_widget.h"

#include "core/utils/clock.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/custom_date_range_picker_dialog.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "platform/guarded_zone.h"

#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <algorithm>

namespace
{

DateFilterWidget::Picker &pickerOverride()
{
    // One function object shared by every chip and built on first use. It starts empty, which
    // openPicker tests to fall back to the dialog.
    static DateFilterWidget::Picker picker;
    return picker;
}

QString dayText(const QDateTime &time)
{
    // The locale is fixed to English, so month names do not follow the system language. The year
    // is left out: 1 March 2023 and 1 March 2024 both read "Mar 1".
    return QLocale(QLocale::English).toString(time.date(), QStringLiteral("MMM d"));
}

} // namespace

DateFilterWidget::DateFilterWidget(std::optional<DateRange> selectedRange, OnRangeSelected onRangeSelected,
                                   QWidget *parent)
    : QAbstractButton(parent), _selectedRange(std::move(selectedRange)),
      _onRangeSelected(std::move(onRangeSelected))
{
    setObjectName(QStringLiteral("dateFilterChip"));
    setCursor(Qt::PointingHandCursor);
    setText(chipText(_selectedRange));
    setAccessibleName(text());
    connect(this, &QAbstractButton::clicked, this, [this] { GuardedZone::spawn(openPicker()); });
}

void DateFilterWidget::setPicker(Picker picker)
{
    pickerOverride() = std::move(picker);
}

QString DateFilterWidget::chipText(const std::optional<DateRange> &range)
{
    const QString start = range ? dayText(range->start) : QStringLiteral("Start");
    const QString end = range ? dayText(range->end) : QStringLiteral("End");
    return start + QStringLiteral(" – ") + end;
}

DateRange DateFilterWidget::clamped(DateRange range, const QDateTime &now)
{
    // std::clamp needs its low bound not above its high one, so `now` must not lie before 1
    // January 2020. The start is settled first because it is the end's lower bound. With now at 13
    // March 2024, a range of 20 to 25 December 2019 becomes 1 January 2020 for both ends.
    const QDateTime first(firstSelectableDate(), QTime(0, 0));
    range.start = std::clamp(range.start, first, now);
    range.end = std::clamp(range.end, range.start, now);
    return range;
}

void DateFilterWidget::setSelectedRange(std::optional<DateRange> range)
{
    _selectedRange = std::move(range);
    setText(chipText(_selectedRange));
    setAccessibleName(text());
    // sizeHint measures the label, so layouts must ask for it again after the text changes.
    updateGeometry();
    update();
}

QCoro::Task<void> DateFilterWidget::openPicker()
{
    if (_isOpen)
        co_return;
    // Read once before the wait, so the layout in force at opening also decides whether the choice
    // is clamped, even if the window is resized meanwhile.
    const bool desktop = Responsive::isDesktop(this);
    QPointer<DateFilterWidget> self(this);
    _isOpen = desktop;
    update();
    std::optional<DateRange> chosen;
    if (const Picker &picker = pickerOverride())
        chosen = co_await picker(this, _selectedRange);
    else
        chosen = co_await CustomDateRangePickerDialog::show(this, _selectedRange);
    // The chip may have been destroyed during the wait. This test must come before any member is
    // touched.
    if (!self)
        co_return;
    // A chip whose page went under another page closed its picker with it: it opens again once shown.
    _isOpen = false;
    update();
    // A chip that left the screen meanwhile applies nothing.
    if (!isVisible() || !chosen)
        co_return;
    const DateRange range = desktop ? *chosen : clamped(*chosen, AppClock::now());
    if (_onRangeSelected)
        _onRangeSelected(range);
}

QSize DateFilterWidget::sizeHint() const
{
    const QFontMetrics metrics(AppTheme::font(AppTheme::textBody, QFont::DemiBold));
    // The 80 pixels cover what paintEvent places around the label: text starts at 38 and gets
    // width minus 70. A 100-pixel label gives a width of 180 and a text box of 110, ending 2
    // pixels before the arrow at 150.
    return {metrics.horizontalAdvance(text()) + 80, 40};
}

void DateFilterWidget::enterEvent(QEnterEvent *)
{
    _hovered = true;
    update();
}

void DateFilterWidget::leaveEvent(QEvent *)
{
    _hovered = false;
    update();
}

void DateFilterWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool lit = _isOpen || _hovered;
    // The half-pixel inset centres the 1-pixel border on whole pixels, which keeps it crisp and
    // inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(lit ? Qt::NoPen : QPen(AppTheme::lightGrey, 1));
    painter.setBrush(lit ? AppTheme::primary : AppTheme::white);
    painter.drawRoundedRect(box, 12, 12);
    const QColor ink = lit ? AppTheme::white : AppTheme::nearBlack;
    AppIcons::paint(painter, AppIcon::dateRange, QRectF(12, box.center().y() - 9, 18, 18), ink);
    painter.setPen(ink);
    painter.setFont(AppTheme::font(AppTheme::textBody, QFont::DemiBold));
    painter.drawText(QRectF(38, 0, width() - 70, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    AppIcons::paint(painter, _isOpen ? AppIcon::arrowDropUp : AppIcon::arrowDropDown,
                    QRectF(width() - 30, box.center().y() - 10, 20, 20), ink);
}
