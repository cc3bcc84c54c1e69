#pragma once
// The toolbar's download dialog: a status ("All" or one status) and an optional date range for the
// orders CSV. "Download Excel" closes it and runs the export with the download progress dialog; Cancel
// and the cross close it. Each opening starts from "All" and no range.

#include "core/utils/order_status.h"
#include "gui/kit/date_range.h"

#include <QWidget>
#include <optional>
#include <qcorotask.h>

class AdminOrderController;
class QComboBox;
class QLabel;
class QToolButton;

class OrderDownloadDialog : public QWidget
{
    Q_OBJECT
public:
    OrderDownloadDialog(AdminOrderController *board, bool wide, QWidget *parent = nullptr);

    static void open(AdminOrderController *board, bool wide);

    std::optional<OrderStatus> chosenStatus() const;
    std::optional<DateRange> chosenRange() const { return _range; }

private:
    QWidget *buildRangeBox(QWidget *parent);
    QCoro::Task<void> pickRange();
    void setRange(std::optional<DateRange> range);
    void close();
    void download();

    AdminOrderController *_board;
    QComboBox *_status;
    QLabel *_rangeText = nullptr;
    QToolButton *_clearRange = nullptr;
    QWidget *_rangeBox = nullptr;
    std::optional<DateRange> _range;
};
