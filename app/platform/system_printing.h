#pragma once
// Printing on the system's printers (Qt Print Support): painting a PDF's pages on a chosen printer, Qt's
// print dialog and the names of the installed printers. It lives in the module "tunzo_print", loaded on first
// use, so starting the program does not load Qt Print Support.

#include "platform/pdf_print_dialog.h"

#include <QStringList>
#include <functional>
#include <qcorotask.h>

class QPrinter;

class SystemPrinting
{
public:
    // Lets the user set up the printer; false when cancelled.
    using ChoosePrinter = std::function<QCoro::Task<bool>(QPrinter &)>;

    virtual ~SystemPrinting() = default;
    // Makes a printer for the job `jobName`, has `choose` set it up and paints the pages of `pdf` on it, in
    // the PDF's own page format. True when printed, false when cancelled; throws when printing failed.
    virtual QCoro::Task<bool> print(PrintablePdf pdf, QString jobName, ChoosePrinter choose) = 0;
    // Qt's print dialog over `printer`; false when cancelled.
    virtual QCoro::Task<bool> showPrintDialog(QPrinter &printer) = 0;
    // The names of the printers installed on the system.
    virtual QStringList printerNames() = 0;
};

// The module's printing, loaded on the first call; throws std::runtime_error when the module is missing.
SystemPrinting &systemPrinting();
