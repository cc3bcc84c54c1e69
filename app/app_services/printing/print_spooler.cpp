/*
 * Adapts Qt types to the Qt-free raw_spooler functions: names become UTF-8, and the job bytes are
 * copied by length, so zero bytes survive.
 */
#include "app_services/printing/print_spooler.h"

#include "app_services/printing/raw_spooler.h"

bool WindowsSpooler::printerExists(const QString &name)
{
    return raw_spooler::printerExists(name.toStdString());
}

bool WindowsSpooler::writeRaw(const QString &printerName, const QByteArray &bytes,
                              const QString &documentName)
{
    return raw_spooler::writeRaw(printerName.toStdString(), bytes.toStdString(), documentName.toStdString());
}
