#pragma once
// "View Invoice": one of the guest's invoices as an on-screen receipt on a zig-zag receipt card, with print,
// share and download. With a window of at least 1024 logical pixels whose body is wider than 900 the actions
// stand in a column at the left (InvoiceDesktopLayout); otherwise two compact actions head one scrolling
// column (InvoiceMobileLayout), the second "Share" below 1024 and "Download" from there. Without invoice
// data the page shows "No Invoice Found" and offers no action.
//
// The page shows the response of the preview controller its route hands it by reference (the registered one
// for that response, or one of the page's own) and runs that controller's actions.

#include "core/models/response_model/invoice/user_invoice_details_response.h"

#include <QWidget>
#include <functional>

class UserInvoicePreviewController;
struct GuestReach;

class UserInvoicePreviewScreen : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDesktopBodyMinWidth = 901;

    UserInvoicePreviewScreen(UserInvoicePreviewController &controller, const GuestReach &reach,
                             QWidget *parent = nullptr);

    UserInvoicePreviewController *controller() const { return &_controller; }

private:
    QWidget *emptyState();
    QWidget *desktopLayout();
    QWidget *mobileLayout();
    QWidget *receiptCard(int width);
    using Action = QCoro::Task<void> (UserInvoicePreviewController::*)();
    std::function<void()> runs(Action action);

    UserInvoicePreviewController &_controller;
    const UserInvoiceDetailsResponse &_response; // the controller's
};
