#pragma once
// The toolbar above the board: the search field, the kitchen-mode toggle and the status filter with the
// per-status counts (both shown once the counts are known), on wide windows the sales of the listed orders
// ("Sales" while the filter fits on one page, else "Sales on this page"), the date-range
// button (picks a range, or clears the one set) and the download button (the export dialog). Wide, all stand
// in one row; narrow, the search field has its own row above a sideways-scrolling row of the others.

#include <QProperty>
#include <QWidget>
#include <qcorotask.h>
#include <vector>

class AdminOrderController;
class CompactTextField;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class OrderSearchBar : public QWidget
{
    Q_OBJECT
public:
    OrderSearchBar(AdminOrderController *board, bool wide, QWidget *parent = nullptr);

    QLineEdit *searchField() const;
    QPushButton *kitchenToggle() const { return _kitchen; }
    QToolButton *statusFilter() const { return _filter; }
    QToolButton *dateRangeButton() const { return _dateRange; }
    QToolButton *downloadButton() const { return _download; }

    // "dd/MM" of a date-time text; a text that does not parse is returned unchanged.
    static QString formatDisplayDate(const QString &text);

private:
    void arrangeNarrow(QHBoxLayout *controls);
    void refreshFilters();
    void refreshSales();
    void refreshDateRange();
    QCoro::Task<void> onDateRangeClicked();

    AdminOrderController *_board;
    CompactTextField *_search;
    QPushButton *_kitchen;
    QToolButton *_filter;
    QToolButton *_dateRange;
    QToolButton *_download;
    bool _wide;
    QLabel *_sales = nullptr;
    std::vector<QPropertyNotifier> _watch;
};
