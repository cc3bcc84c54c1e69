/*
 * Lays out one month as a grid of day cells that paint themselves from the state held by the
 * calendar. The cells keep no selection of their own: taps and hovers go out through the
 * callbacks, and the marks change only when a new state is set, which repaints the cells. The
 * month is fixed at construction, and the previous and next buttons only call their callbacks, so
 * another month takes another calendar.
 */
#include "gui/kit/month_calendar.h"

#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/translator.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

constexpr int kCell = 34;

// One day of the grid; it draws itself from the calendar's state.
class DayCell : public QWidget
{
public:
    DayCell(QDate day, MonthCalendar *calendar, std::function<void(QDate)> onTap,
            std::function<void(std::optional<QDate>)> onHover)
        : QWidget(calendar), _day(day), _calendar(calendar), _onTap(std::move(onTap)),
          _onHover(std::move(onHover))
    {
        setObjectName(QStringLiteral("day_") + day.toString(Qt::ISODate));
        setFixedSize(kCell, kCell);
        setAttribute(Qt::WA_Hover);
        // The cursor is chosen once, from the state at construction, so the calendar must have its
        // state before it makes the cells.
        if (!isFuture())
            setCursor(Qt::PointingHandCursor);
    }

    bool isFuture() const { return _day > _calendar->state().today; }

protected:
    void enterEvent(QEnterEvent *) override
    {
        if (!isFuture() && _onHover)
            _onHover(_day);
    }
    void leaveEvent(QEvent *) override
    {
        // Leaving is reported from future days too, although entering them is not.
        if (_onHover)
            _onHover(std::nullopt);
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        // Letting go of the button outside the cell does not count as a tap.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && !isFuture() &&
            _onTap)
            _onTap(_day);
    }
    void paintEvent(QPaintEvent *) override
    {
        const MonthCalendarState &s = _calendar->state();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool isStart = s.start && s.start->date() == _day;
        const bool isEnd = s.end && s.end->date() == _day;
        std::optional<QDate> previewEnd = s.end ? std::optional<QDate>(s.end->date()) : std::nullopt;
        // With both ends set the hover is ignored. With only a start, the hovered day stands in
        // for the end, but never one before the start: from the 10th, a hover on the 14th shades
        // the 11th to the 13th, and a hover on the 7th shades nothing.
        if (s.start && !s.end && s.hovered)
            previewEnd = *s.hovered > s.start->date() ? *s.hovered : s.start->date();
        const bool inRange = s.start && previewEnd && _day > s.start->date() && _day < *previewEnd;
        QFont f = AppTheme::font(AppTheme::textLabel);
        QColor textColour = AppTheme::nearBlack;
        // The order of the cases decides which look wins: a range end after today is grey without
        // a circle, and today is underlined only when it is neither an end nor inside the range.
        if (isFuture()) {
            textColour = AppTheme::lightGrey;
        } else if (isStart || isEnd) {
            p.setPen(Qt::NoPen);
            p.setBrush(AppTheme::primary);
            p.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
            textColour = AppTheme::white;
            f.setWeight(QFont::Bold);
        } else if (inRange) {
            p.fillRect(QRectF(0, 3, width(), height() - 6), AppTheme::withOpacity(AppTheme::primary, 0.10));
            textColour = AppTheme::primary;
        } else if (_day == s.today) {
            textColour = AppTheme::primary;
            f.setWeight(QFont::Bold);
            f.setUnderline(true);
        }
        p.setFont(f);
        p.setPen(textColour);
        p.drawText(rect(), Qt::AlignCenter, QString::number(_day.day()));
    }

private:
    QDate _day;
    MonthCalendar *_calendar;
    std::function<void(QDate)> _onTap;
    std::function<void(std::optional<QDate>)> _onHover;
};

QToolButton *navButton(QWidget *parent, AppIcon icon, const QString &name, const QString &action)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setAccessibleName(action);
    b->setIcon(AppIcons::icon(icon, AppTheme::nearBlack));
    b->setFixedSize(28, 28);
    b->setCursor(Qt::PointingHandCursor);
    StyleRole::set(b, Style::Role::icon);
    return b;
}

} // namespace

// Only the year and month of the argument count, so any day of the month gives the same grid.
QList<QDate> MonthCalendar::buildDays(QDate month)
{
    const QDate first(month.year(), month.month(), 1);
    QList<QDate> cells;
    // Qt counts Monday as 1 and Sunday as 7; the grid starts on Sunday.
    const int leading = first.dayOfWeek() % 7;
    // A month that starts on a Wednesday gets 3 empty cells; one that starts on a Sunday gets 7 %
    // 7 = 0.
    for (int i = 0; i < leading; ++i)
        cells << QDate();
    for (int d = 1; d <= first.daysInMonth(); ++d)
        cells << QDate(month.year(), month.month(), d);
    // Fills the last week: 3 leading cells and 31 days make 34, so one more is added to reach 35.
    while (cells.size() % 7 != 0)
        cells << QDate();
    return cells;
}

MonthCalendar::MonthCalendar(Options options, MonthCalendarState state, QWidget *parent)
    : QWidget(parent), _options(std::move(options)), _state(std::move(state))
{
    setObjectName(QStringLiteral("monthCalendar_") + _options.month.toString(QStringLiteral("yyyy-MM")));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s2, 0, Spacing::s2, 0);
    column->setSpacing(Spacing::s1);

    auto *header = new QHBoxLayout;
    if (_options.showPrevious) {
        auto *previous = navButton(this, AppIcon::chevronLeft, QStringLiteral("calendarPreviousMonth"),
                                   trKey(QStringLiteral("previousMonth")));
        connect(previous, &QToolButton::clicked, this, [this] {
            if (_options.onPrevious)
                _options.onPrevious();
        });
        header->addWidget(previous);
    } else {
        header->addSpacing(Spacing::s6);
    }
    // The month's name is in English whatever the app's language, like the weekday names below.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    auto *title = new QLabel(us.toString(_options.month, QStringLiteral("MMMM yyyy")), this);
    title->setObjectName(QStringLiteral("calendarMonthTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
    header->addWidget(title, 1);
    if (_options.showNext) {
        auto *next = navButton(this, AppIcon::chevronRight, QStringLiteral("calendarNextMonth"),
                               trKey(QStringLiteral("nextMonth")));
        connect(next, &QToolButton::clicked, this, [this] {
            if (_options.onNext)
                _options.onNext();
        });
        header->addWidget(next);
    } else {
        header->addSpacing(Spacing::s6);
    }
    column->addLayout(header);

    auto *grid = new QGridLayout;
    grid->setSpacing(0);
    const QStringList weekdays{"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    for (int i = 0; i < 7; ++i) {
        auto *name = new QLabel(weekdays[i], this);
        name->setAlignment(Qt::AlignCenter);
        name->setFixedWidth(kCell);
        name->setFont(AppTheme::font(AppTheme::textCaption, QFont::DemiBold));
        StyleRole::set(name, Style::Role::hint);
        grid->addWidget(name, 0, i);
    }
    const QList<QDate> cells = buildDays(_options.month);
    for (int i = 0; i < cells.size(); ++i) {
        QWidget *cell =
            cells[i].isValid()
                ? static_cast<QWidget *>(new DayCell(cells[i], this, _options.onDayTap, _options.onHover))
                : new QWidget(this);
        cell->setFixedSize(kCell, kCell);
        // Row 0 holds the weekday names, so the days begin in row 1: cell 9 goes to row 2, column
        // 2.
        grid->addWidget(cell, 1 + i / 7, i % 7);
    }
    column->addLayout(grid);
    column->addStretch(1);
}

void MonthCalendar::setState(MonthCalendarState state)
{
    _state = std::move(state);
    // The search finds the labels and buttons as well as the day cells. The cells read the new
    // state when they repaint, but their cursors stay as chosen at construction.
    for (auto *cell : findChildren<QWidget *>())
        cell->update();
}
