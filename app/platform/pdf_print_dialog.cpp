#include "platform/pdf_print_dialog.h"

#include "platform/system_printing.h"

QCoro::Task<bool> SystemPdfPrintDialog::printPdf(PrintablePdf pdf, QString jobName)
{
    SystemPrinting &printing = systemPrinting();
    QCoro::Task<bool> task =
        printing.print(std::move(pdf), jobName, [this](QPrinter &printer) { return choosePrinter(printer); });
    co_return co_await std::move(task);
}

QCoro::Task<bool> SystemPdfPrintDialog::choosePrinter(QPrinter &printer)
{
    QCoro::Task<bool> task = systemPrinting().showPrintDialog(printer);
    co_return co_await std::move(task);
}
