// Printing over Qt Print Support, in the module "tunzo_print": Qt Print Support loads with the first print,
// print dialog or printer listing, not when the program starts. Its entry `tunzoCreateSystemPrinting` makes
// the one SystemPrinting.

#include "platform/system_printing.h"

#include <QApplication>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <qcorosignal.h>
#include <stdexcept>

namespace
{

class QtSystemPrinting : public SystemPrinting
{
public:
    QCoro::Task<bool> print(PrintablePdf pdf, QString jobName, ChoosePrinter choose) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(jobName);
        QCoro::Task<bool> choosing = choose(printer);
        if (!co_await std::move(choosing))
            co_return false;
        // One unit a point and the origin at the paper's corner, as on the PDF's pages.
        printer.setResolution(72);
        printer.setFullPage(true);
        if (!pdf.paintPages || !pdf.paintPages(printer) || printer.printerState() == QPrinter::Error)
            throw std::runtime_error("the printer did not accept the document");
        co_return true;
    }

    QCoro::Task<bool> showPrintDialog(QPrinter &printer) override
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

    QStringList printerNames() override
    {
        QStringList names;
        for (const QPrinterInfo &info : QPrinterInfo::availablePrinters())
            names.append(info.printerName());
        return names;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT SystemPrinting *tunzoCreateSystemPrinting()
{
    return new QtSystemPrinting;
}
