#pragma once
// The system print dialog for a finished PDF: the user picks a printer and the document goes to it in its own
// page format, whatever format the dialog proposes. The host registers SystemPdfPrintDialog; tests a fake.

#include <QByteArray>
#include <QString>
#include <functional>
#include <qcorotask.h>

class QPagedPaintDevice;
class QPrinter;

// A laid-out PDF: its bytes, and the routine that paints the same pages on another paged device (a printer).
// `paintPages` sets each page's size itself, draws in points from the page's top-left corner and returns
// false when the device could not be painted on.
struct PrintablePdf {
    QByteArray bytes;
    std::function<bool(QPagedPaintDevice &)> paintPages;
};

class PdfPrintDialog
{
public:
    virtual ~PdfPrintDialog() = default;
    // True when the document was printed, false when the user cancelled. Throws when printing failed.
    virtual QCoro::Task<bool> printPdf(PrintablePdf pdf, QString jobName) = 0;
};

// Qt's print dialog; the pages are painted straight onto the chosen printer, so text stays text.
class SystemPdfPrintDialog : public PdfPrintDialog
{
public:
    QCoro::Task<bool> printPdf(PrintablePdf pdf, QString jobName) override;

protected:
    // Lets the user set up `printer`; false when the dialog was cancelled.
    virtual QCoro::Task<bool> choosePrinter(QPrinter &printer);
};
