#pragma once
// The toolbar's download dialog: a status ("All" or one status) and an optional date range for the
// orders CSV. "Download Excel" closes it and runs the export with the download progress dialog; Cancel
// and the cross close it. Each opening starts from "All" and no range. While open it follows the window:
// 450 px wide with its buttons side by side on a wide window, 90 % of a narrow one with them stacked.

#include "core/utils/order_status.h"
#include "gui/kit/date_range.h"

#include <QWidget>
#include <optional>
#include <qcorotask.h>

class AdminOrderController;
class QBoxLayout;
class QComboBox;
class QPushButton;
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
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildRangeBox(QWidget *parent);
    QCoro::Task<void> pickRange();
    void setRange(std::optional<DateRange> range);
    void close();
    void download();
    void arrange(bool wide);

    AdminOrderController *_board;
    QComboBox *_status;
    QLabel *_rangeText = nullptr;
    QToolButton *_clearRange = nullptr;
    QWidget *_rangeBox = nullptr;
    std::optional<DateRange> _range;
    QPushButton *_cancel = nullptr;
    QPushButton *_download = nullptr;
    QBoxLayout *_buttons = nullptr;
    bool _wide = true;
};
