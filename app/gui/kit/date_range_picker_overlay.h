#pragma once
// The date-range picker's card over a dimming backdrop: quick-select presets, two month calendars side by
// side (the previous and the current month at first), and Cancel and "Apply Range". A tap on the backdrop,
// Cancel or Escape closes it without a range.

#include "gui/kit/date_range.h"

#include <QDate>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QHBoxLayout;
class QVBoxLayout;
class QGridLayout;
class QBoxLayout;
class QFrame;
class QVariantAnimation;
class QGraphicsOpacityEffect;
class MonthCalendar;

class DateRangePickerOverlay : public QWidget
{
    Q_OBJECT
public:
    DateRangePickerOverlay(std::optional<DateRange> initialRange, std::function<void(DateRange)> onApply,
                           std::function<void()> onClose, QWidget *parent = nullptr);

    static constexpr int kCardWidth = 680;
    // The backdrop keeps this much free on each side; a window too narrow for the whole card gets the narrow
    // card: presets in two columns above one month.
    static constexpr int kMargin = 16;
    bool isNarrow() const { return _narrow; }

    std::optional<QDateTime> selectionStart() const { return _start; }
    std::optional<QDateTime> selectionEnd() const { return _end; }
    QDate leftMonth() const { return _leftMonth; }
    QDate rightMonth() const { return _leftMonth.addMonths(1); }
    bool canConfirm() const { return _start && _end; }

    void selectPreset(const DateRange &range);
    void onDayTap(QDate day);
    void setHoveredDay(std::optional<QDate> day);
    void nextMonth();
    void prevMonth();
    void apply();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuildCalendars();
    void refresh();
    void placeCard();
    void setNarrow(bool narrow);

    std::function<void(DateRange)> _onApply;
    std::function<void()> _onClose;
    std::optional<QDateTime> _start;
    std::optional<QDateTime> _end;
    std::optional<QDate> _hovered;
    QDate _leftMonth;

    QWidget *_card;
    QLabel *_tag;
    QGridLayout *_presets;
    QBoxLayout *_body;
    QWidget *_presetColumn = nullptr;
    QFrame *_divider = nullptr;
    QHBoxLayout *_calendars;
    MonthCalendar *_left = nullptr;
    MonthCalendar *_right = nullptr;
    QLabel *_status;
    QPushButton *_applyButton;
    QGraphicsOpacityEffect *_applyFade;
    QVariantAnimation *_entrance;
    qreal _entranceValue = 0.0;
    bool _narrow = false;
};
