#pragma once
// The system print dialog for a finished PDF: the user picks a printer and the prebuilt document goes to it
// whatever page format the dialog proposes. The widget level registers the real dialog; tests a fake.

#include <QByteArray>
#include <QString>
#include <qcorotask.h>

class PdfPrintDialog
{
public:
    virtual ~PdfPrintDialog() = default;
    // True when the document was printed, false when the user cancelled. Throws when printing failed.
    virtual QCoro::Task<bool> printPdf(QByteArray pdf, QString jobName) = 0;
};
