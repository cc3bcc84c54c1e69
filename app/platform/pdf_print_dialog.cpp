#include "platform/pdf_print_dialog.h"

#include <QApplication>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <qcorosignal.h>
#include <stdexcept>

QCoro::Task<bool> SystemPdfPrintDialog::printPdf(PrintablePdf pdf, QString jobName)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobName);
    if (!co_await choosePrinter(printer))
        co_return false;
    // One unit a point and the origin at the paper's corner, as on the PDF's pages.
    printer.setResolution(72);
    printer.setFullPage(true);
    if (!pdf.paintPages || !pdf.paintPages(printer) || printer.printerState() == QPrinter::Error)
        throw std::runtime_error("the printer did not accept the document");
    co_return true;
}

QCoro::Task<bool> SystemPdfPrintDialog::choosePrinter(QPrinter &printer)
{
    // Not deleted on close: the answer reaches the awaiting side as a queued call to the dialog, which a
    // dialog deleted on closing never receives, and the print would wait for ever.
    QPointer<QPrintDialog> dialog = new QPrintDialog(&printer, QApplication::activeWindow());
    dialog->open();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (dialog)
        dialog->deleteLater();
    co_return result == QDialog::Accepted;
}
