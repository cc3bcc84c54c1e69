#pragma once
// Spooled printers (printers installed in the operating system): whether one exists and a RAW job to it.
// `WindowsSpooler` is the operating system's spooler; tests register a recording one in its place.
// `printInvoice` finds the registered spooler, or registers `WindowsSpooler`.

#include <QByteArray>
#include <QString>

class PrintSpooler
{
public:
    virtual ~PrintSpooler() = default;
    // True when the system can open a printer of that name. Blocks.
    virtual bool printerExists(const QString &name) = 0;
    // One RAW job of `bytes` named `documentName`; true only when every byte was written. Blocks.
    virtual bool writeRaw(const QString &printerName, const QByteArray &bytes,
                          const QString &documentName) = 0;
};

class WindowsSpooler : public PrintSpooler
{
public:
    bool printerExists(const QString &name) override;
    bool writeRaw(const QString &printerName, const QByteArray &bytes, const QString &documentName) override;
};
