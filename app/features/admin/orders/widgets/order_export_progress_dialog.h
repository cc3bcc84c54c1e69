#pragma once
// The dialog shown while the board's orders download: the bytes received so far (a busy bar while the
// size is unknown) and Cancel, which stops the download; nothing is saved then.
//
//   co_await OrderExportProgressDialog::run(board, AdminOrderController::exportFilters(choice, from, to));

#include "features/admin/orders/controller/admin_order_controller.h"

#include <QWidget>
#include <memory>
#include <qcorotask.h>

class HttpTransfer;
class QLabel;
class QProgressBar;

class OrderExportProgressDialog : public QWidget
{
    Q_OBJECT
public:
    explicit OrderExportProgressDialog(std::shared_ptr<HttpTransfer> transfer, QWidget *parent = nullptr);

    // Runs the export with this dialog open; the saved path, or none (cancelled or failed).
    static QCoro::Task<std::optional<QString>> run(AdminOrderController *board, OrderExportFilters filters);

private:
    void showProgress(qint64 received, qint64 total);

    std::shared_ptr<HttpTransfer> _transfer;
    QLabel *_received;
    QProgressBar *_bar;
};
