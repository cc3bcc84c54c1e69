#pragma once
// What follows a submitted counter bill, installed by the composition root: printing the receipt, sending
// the bill by WhatsApp, and the window's width (the invoice preview opens by name:
// counter_bill_dialog_names.h). A missing action does nothing (printing then reports no printer).

#include "core/models/response_model/admin_order/create_invoice_response.h"
#include "gui/helpers/whatsapp_helper.h"

#include <functional>
#include <qcorotask.h>

enum class CounterBillPrint { printed, noPrinter, failed };

struct CounterBillActions {
    // Prints the invoice on the installation's printer; with `pdfIfNoPrinter` the PDF invoice stands in for
    // a missing printer.
    std::function<QCoro::Task<CounterBillPrint>(create_invoice_response::Invoice invoice,
                                                bool pdfIfNoPrinter)>
        printInvoice;
    std::function<QCoro::Task<void>(WhatsAppBillOrder order, QString restaurantName, QString restaurantPhone)>
        sendWhatsApp;
    // True when the window is at least 1024 logical pixels wide.
    std::function<bool()> isWideWindow;
};
