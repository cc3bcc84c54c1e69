#pragma once
// The analytics page's date chip: "Mar 1 – Mar 13" (or "Start – End" without a range). A click opens the
// date-range picker (one at a time); a chosen range is handed to `onRangeSelected` unless the chip has left
// the screen meanwhile, and closing the picker without a choice changes nothing. On narrow windows the
// choice is kept between 1 January 2020 and now.

#include "gui/kit/date_range.h"

#include <QAbstractButton>
#include <functional>
#include <optional>
#include <qcorotask.h>

class DateFilterWidget : public QAbstractButton
{
    Q_OBJECT
public:
    using OnRangeSelected = std::function<void(const DateRange &)>;
    // Shows a picker over `context` starting at the given range; completes with the choice or nothing.
    using Picker = std::function<QCoro::Task<std::optional<DateRange>>(QWidget *context,
                                                                       std::optional<DateRange> initial)>;

    DateFilterWidget(std::optional<DateRange> selectedRange, OnRangeSelected onRangeSelected,
                     QWidget *parent = nullptr);

    void setSelectedRange(std::optional<DateRange> range);
    std::optional<DateRange> selectedRange() const { return _selectedRange; }
    bool isOpen() const { return _isOpen; }

    // "Mar 1", or `fallback` without a date.
    static QString chipText(const std::optional<DateRange> &range);
    // The earliest day the narrow picker accepts.
    static QDate firstSelectableDate() { return {2020, 1, 1}; }
    // The range kept within 1 January 2020 and `now`.
    static DateRange clamped(DateRange range, const QDateTime &now);

    // The picker every chip opens (tests replace it); the shared date-range picker when empty.
    static void setPicker(Picker picker);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    QCoro::Task<void> openPicker();

    std::optional<DateRange> _selectedRange;
    OnRangeSelected _onRangeSelected;
    bool _isOpen = false;
    bool _hovered = false;
};
