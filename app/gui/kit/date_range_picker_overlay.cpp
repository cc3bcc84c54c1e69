/*
 * Lets the user choose a start and an end day, by preset or by tapping days, and hands the range
 * to a callback. The selection and the shown month live in _start, _end, _hovered and _leftMonth;
 * the input methods change these and then call refresh(), which carries them to the tag, presets,
 * status, Apply button and calendars. When the month or the layout changes, rebuildCalendars()
 * must run before refresh(), because a calendar is given its month when it is created. The overlay
 * does not hide or delete itself: closing it is left to the callbacks.
 */
#include "gui/kit/date_range_picker_overlay.h"

#include "core/utils/clock.h"
#include "gui/kit/date_range_presets.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/month_calendar.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/translator.h"

#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <algorithm>

namespace
{

// The locale is fixed to US English whatever the page's language, so 5 March reads "Mar 5".
QString shortDay(const QDateTime &d)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(d.date(), QStringLiteral("MMM d"));
}

QPushButton *presetButton(QWidget *parent, const DateRangePreset &preset, bool active)
{
    auto *b = new QPushButton(parent);
    // Built from the English name, not the translated label, so the object name is the same in
    // each language: "Last 7 days" gives preset_Last_7_days.
    b->setObjectName(QStringLiteral("preset_") +
                     QString(preset.name).replace(QLatin1Char(' '), QLatin1Char('_')));
    b->setText(preset.label);
    if (active)
        b->setIcon(AppIcons::icon(AppIcon::check, AppTheme::white));
    b->setCursor(Qt::PointingHandCursor);
    b->setProperty("active", active);
    b->setFont(AppTheme::font(AppTheme::textLabel, active ? QFont::Bold : QFont::Normal));
    StyleRole::set(b, Style::Role::option);
    StyleRole::setState(b, Style::State::selected, active);
    return b;
}

} // namespace

// The labels, the Apply button and the inner layouts are created without a parent here and are
// given one as the card is put together below. Without an initial range both ends stay empty, and
// Apply starts disabled.
DateRangePickerOverlay::DateRangePickerOverlay(std::optional<DateRange> initialRange,
                                               std::function<void(DateRange)> onApply,
                                               std::function<void()> onClose, QWidget *parent)
    : QWidget(parent), _onApply(std::move(onApply)), _onClose(std::move(onClose)), _card(new QFrame(this)),
      _tag(new QLabel), _presets(new QGridLayout), _body(new QHBoxLayout), _calendars(new QHBoxLayout),
      _status(new QLabel), _applyButton(new QPushButton(trKey(QStringLiteral("applyRange")))),
      _applyFade(new QGraphicsOpacityEffect(this)), _entrance(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("dateRangePickerOverlay"));
    setFocusPolicy(Qt::StrongFocus);
    if (initialRange) {
        _start = initialRange->start;
        _end = initialRange->end;
    }
    // The calendars open on the previous and the current month, whatever the initial range holds.
    const QDate today = AppClock::now().date();
    // Going through the first of the month keeps _leftMonth on day 1, which the month steps rely
    // on. On 15 January 2025 it becomes 1 December 2024, and rightMonth() is then January.
    _leftMonth = QDate(today.year(), today.month(), 1).addMonths(-1);

    _card->setObjectName(QStringLiteral("dateRangeCard"));
    // Lets eventFilter() see the card's layout requests, since no layout of the overlay manages
    // the card: placeCard() alone sets its geometry.
    _card->installEventFilter(this);
    StyleRole::set(_card, Style::Role::card);
    StyleRole::setState(_card, Style::State::plain);
    auto *column = new QVBoxLayout(_card);
    column->setContentsMargins(Spacing::s5, Spacing::s4, Spacing::s5, Spacing::s4);
    column->setSpacing(Spacing::s3);

    auto *header = new QHBoxLayout;
    header->addWidget(new IconView(AppIcon::dateRange, AppTheme::primary, 20, _card));
    auto *title = new QLabel(trKey(QStringLiteral("selectDateRange")), _card);
    title->setObjectName(QStringLiteral("dateRangeTitle"));
    title->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    header->addWidget(title, 1);
    _tag->setParent(_card);
    _tag->setObjectName(QStringLiteral("dateRangeTag"));
    _tag->setFont(AppTheme::font(AppTheme::textSmall, QFont::DemiBold));
    StyleRole::set(_tag, Style::Role::tag);
    header->addWidget(_tag);
    column->addLayout(header);

    _body->setSpacing(Spacing::s2);
    _presetColumn = new QWidget(_card);
    _presetColumn->setFixedWidth(140);
    auto *presetLayout = new QVBoxLayout(_presetColumn);
    presetLayout->setContentsMargins(0, 0, 0, 0);
    auto *caption = new QLabel(QStringLiteral("QUICK SELECT"), _presetColumn);
    caption->setFont(AppTheme::font(AppTheme::textCaption, QFont::Bold));
    StyleRole::set(caption, Style::Role::hint);
    presetLayout->addWidget(caption);
    _presets->setSpacing(Spacing::hair);
    presetLayout->addLayout(_presets);
    presetLayout->addStretch(1);
    _body->addWidget(_presetColumn);
    _divider = new QFrame(_card);
    _divider->setFrameShape(QFrame::VLine);
    StyleRole::set(_divider, Style::Role::divider);
    _body->addWidget(_divider);
    _body->addLayout(_calendars, 1);
    column->addLayout(_body);

    auto *footer = new QHBoxLayout;
    _status->setParent(_card);
    _status->setObjectName(QStringLiteral("dateRangeStatus"));
    _status->setFont(AppTheme::font(AppTheme::textLabel));
    StyleRole::set(_status, Style::Role::caption);
    footer->addWidget(_status, 1);
    auto *cancel = new QPushButton(trKey(QStringLiteral("cancel")), _card);
    cancel->setObjectName(QStringLiteral("dateRangeCancel"));
    cancel->setCursor(Qt::PointingHandCursor);
    StyleRole::set(cancel, Style::Role::text);
    footer->addWidget(cancel);
    _applyButton->setParent(_card);
    _applyButton->setObjectName(QStringLiteral("dateRangeApply"));
    _applyButton->setCursor(Qt::PointingHandCursor);
    StyleRole::set(_applyButton, Style::Role::primary);
    _applyButton->setGraphicsEffect(_applyFade);
    footer->addWidget(_applyButton);
    column->addLayout(footer);

    connect(cancel, &QPushButton::clicked, this, [this] {
        if (_onClose)
            _onClose();
    });
    connect(_applyButton, &QPushButton::clicked, this, &DateRangePickerOverlay::apply);

    // Entrance: the card grows from 95 % and the card and the backdrop fade in, over 200 ms.
    _entrance->setStartValue(0.0);
    _entrance->setEndValue(1.0);
    _entrance->setDuration(200);
    // Each step moves both effects: placeCard() reads _entranceValue for the card's scale, and
    // update() repaints the backdrop with the matching fade.
    connect(_entrance, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        _entranceValue = v.toReal();
        placeCard();
        update();
    });
    _entrance->start();

    // The calendars must exist before refresh(), which passes them the selection and skips null
    // pointers.
    rebuildCalendars();
    refresh();
}

void DateRangePickerOverlay::placeCard()
{
    // The scale runs from 0.95 at progress 0 to 1.0 at progress 1. A card of 680 pixels therefore
    // starts at 646 and stays centred as it grows.
    const qreal scale = 0.95 + 0.05 * QEasingCurve(QEasingCurve::OutCubic).valueForProgress(_entranceValue);
    // The width is what the margins leave, at most kCardWidth: a window of 1000 gives 680, one of
    // 400 gives 368. The lower bound of 0 covers a window smaller than its two margins.
    const int cardWidth = std::clamp(width() - 2 * kMargin, 0, kCardWidth);
    const QSize full(cardWidth, std::clamp(height() - 2 * kMargin, 0, _card->sizeHint().height()));
    const QSize size(qRound(full.width() * scale), qRound(full.height() * scale));
    _card->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}

void DateRangePickerOverlay::setNarrow(bool narrow)
{
    // Each resize calls this, so the early return keeps the calendars from being rebuilt while the
    // form stays the same.
    if (narrow == _narrow)
        return;
    _narrow = narrow;
    // Narrow: the presets span the card above the calendar, and one month is shown with both month buttons.
    _body->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // setFixedWidth() sets both the minimum and the maximum, so both have to be released before
    // the presets can span the card.
    if (narrow)
        _presetColumn->setMinimumWidth(0), _presetColumn->setMaximumWidth(QWIDGETSIZE_MAX);
    else
        _presetColumn->setFixedWidth(140);
    _divider->setFrameShape(narrow ? QFrame::HLine : QFrame::VLine);
    rebuildCalendars();
    refresh();
}

void DateRangePickerOverlay::resizeEvent(QResizeEvent *)
{
    // The limit is 680 + 2 * 16 = 712 pixels: at 711 the narrow form is used, at 712 the wide one.
    // The form is chosen before placing the card because it changes the size hint that placeCard()
    // reads.
    setNarrow(width() < kCardWidth + 2 * kMargin);
    placeCard();
}

bool DateRangePickerOverlay::eventFilter(QObject *watched, QEvent *event)
{
    // The card's contents change size after it was placed (the narrow form's rows are shown only once the
    // event loop runs): it is placed again for the height they now need.
    if (watched == _card && event->type() == QEvent::LayoutRequest)
        placeCard();
    return QWidget::eventFilter(watched, event);
}

void DateRangePickerOverlay::paintEvent(QPaintEvent *)
{
    // The backdrop follows the same progress as the card but on its own curve, and ends at a
    // quarter opaque black.
    const qreal fade = QEasingCurve(QEasingCurve::OutQuad).valueForProgress(_entranceValue);
    QPainter(this).fillRect(rect(), AppTheme::withOpacity(AppTheme::black, 0.25 * fade));
}

void DateRangePickerOverlay::mousePressEvent(QMouseEvent *event)
{
    // The backdrop takes the tap: nothing beneath receives it.
    event->accept();
    // A press on a part of the card that does not handle it is passed up to the overlay, so the
    // position is tested to keep such a press from closing the picker.
    if (!_card->geometry().contains(event->position().toPoint()) && _onClose)
        _onClose();
}

void DateRangePickerOverlay::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        if (_onClose)
            _onClose();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DateRangePickerOverlay::rebuildCalendars()
{
    // The month buttons of the old calendars may be what asked for this: the calendars leave now and are
    // deleted once that click is over.
    for (MonthCalendar *old : {_left, _right}) {
        if (!old)
            continue;
        // Taking the old calendar out of the layout and the card at once keeps it from sharing the
        // row with its replacement until the deferred deletion runs.
        _calendars->removeWidget(old);
        old->hide();
        old->setParent(nullptr);
        old->deleteLater();
    }
    // The new calendars start with the present selection, so changing the month in the middle of a
    // selection keeps the chosen start.
    const MonthCalendarState state{_start, _end, _hovered, AppClock::now().date()};
    const auto tap = [this](QDate d) { onDayTap(d); };
    const auto hover = [this](std::optional<QDate> d) { setHoveredDay(d); };
    if (_narrow) {
        // The old left calendar is on its way to deletion; clearing the pointer keeps refresh()
        // and the next rebuild from touching it.
        _left = nullptr;
        // The single calendar shows rightMonth(), so the narrow form opens on the current month.
        // Its buttons still move _leftMonth, which stays one month behind the month on view.
        _right = new MonthCalendar({.month = rightMonth(),
                                    .showPrevious = true,
                                    .showNext = true,
                                    .onDayTap = tap,
                                    .onHover = hover,
                                    .onPrevious = [this] { prevMonth(); },
                                    .onNext = [this] { nextMonth(); }},
                                   state, _card);
        _calendars->addWidget(_right);
        return;
    }
    // Each calendar gets a button only on its outer side, and either button moves both months
    // together because the right one is derived from the left.
    _left = new MonthCalendar({.month = _leftMonth,
                               .showPrevious = true,
                               .showNext = false,
                               .onDayTap = tap,
                               .onHover = hover,
                               .onPrevious = [this] { prevMonth(); }},
                              state, _card);
    _right = new MonthCalendar({.month = rightMonth(),
                                .showPrevious = false,
                                .showNext = true,
                                .onDayTap = tap,
                                .onHover = hover,
                                .onNext = [this] { nextMonth(); }},
                               state, _card);
    _calendars->addWidget(_left);
    _calendars->addWidget(_right);
}

void DateRangePickerOverlay::refresh()
{
    // One reading of the clock serves both the presets and the calendars' "today", so the two
    // agree even when a refresh falls around midnight.
    const QDateTime now = AppClock::now();
    // Presets are rebuilt from the current time each time.
    while (QLayoutItem *item = _presets->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const int columns = _narrow ? 2 : 1;
    int index = 0;
    for (const auto &preset : DateRangePresets::build(now)) {
        auto *b = presetButton(_card, preset, DateRangePresets::isActive(preset, _start, _end));
        connect(b, &QPushButton::clicked, this, [this, range = preset.range] { selectPreset(range); });
        // The grid fills row by row. In two columns the seventh preset, index 6, lands in row 3,
        // column 0; in one column the row is the index itself.
        _presets->addWidget(b, index / columns, index % columns);
        ++index;
    }
    if (_start) {
        // With both ends set the tag reads like "Mar 3 – Mar 9"; with only a start it asks for the
        // end, and with neither it is hidden.
        _tag->setText(_end ? shortDay(*_start) + QStringLiteral(" \u2013 ") + shortDay(*_end)
                           : QStringLiteral("Pick end date"));
        _tag->show();
    } else {
        _tag->hide();
    }
    _status->setText(DateRangePresets::statusText(_start, _end));
    const bool enabled = canConfirm();
    // Hovering over days also leads here, so a fade is started only when the button's state or
    // opacity differs from the target.
    if (_applyButton->isEnabled() != enabled || _applyFade->opacity() != (enabled ? 1.0 : 0.4)) {
        _applyButton->setEnabled(enabled);
        auto *fade = new QPropertyAnimation(_applyFade, "opacity", this);
        fade->setDuration(150);
        // No start value is set, so the fade begins at the opacity the button has at that moment.
        // The animation deletes itself when it ends.
        fade->setEndValue(enabled ? 1.0 : 0.4);
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }
    const MonthCalendarState state{_start, _end, _hovered, now.date()};
    for (MonthCalendar *calendar : {_left, _right}) {
        if (calendar)
            calendar->setState(state);
    }
}

void DateRangePickerOverlay::selectPreset(const DateRange &range)
{
    _start = range.start;
    _end = range.end;
    // In the wide form the month in which the range starts moves to the left calendar: "Last
    // month" chosen in March shows February and March.
    _leftMonth = QDate(range.start.date().year(), range.start.date().month(), 1);
    rebuildCalendars();
    refresh();
}

// The first tap sets the start and the second the end, in either order: 10 and then 5 gives 5 to
// 10. Tapping the same day twice gives a range of one day. A tap on a finished range starts a new
// one. Both ends are midnight at the start of their day.
void DateRangePickerOverlay::onDayTap(QDate day)
{
    const QDateTime tapped(day, QTime(0, 0));
    if (!_start || _end) {
        _start = tapped;
        _end.reset();
    } else if (tapped < *_start) {
        // The old start has to move to the end before it is overwritten with the earlier day.
        _end = _start;
        _start = tapped;
    } else {
        _end = tapped;
    }
    refresh();
}

// An empty day clears the hover. Only the drawn state changes, so the calendars are updated in
// place and not rebuilt.
void DateRangePickerOverlay::setHoveredDay(std::optional<QDate> day)
{
    _hovered = day;
    refresh();
}

void DateRangePickerOverlay::nextMonth()
{
    // The selection is left alone, so a range can start in one month and end in another that is
    // reached with the month buttons.
    _leftMonth = _leftMonth.addMonths(1);
    rebuildCalendars();
    refresh();
}

void DateRangePickerOverlay::prevMonth()
{
    _leftMonth = _leftMonth.addMonths(-1);
    rebuildCalendars();
    refresh();
}

void DateRangePickerOverlay::apply()
{
    // This method is public and can be called without the button, and the range below dereferences
    // both ends, so an unfinished selection has to stop here.
    if (!canConfirm())
        return;
    if (_onApply)
        _onApply({*_start, *_end});
}
