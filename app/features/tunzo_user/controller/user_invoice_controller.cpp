#include "features/tunzo_user/controller/user_invoice_controller.h"

UserInvoiceController::UserInvoiceController(QObject *parent) : QObject(parent) {}

QCoro::Task<void> UserInvoiceController::fetchInvoices(const QString &)
{
    co_return;
}
