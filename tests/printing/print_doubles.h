/*
 * Each double is steered and inspected through public fields: some are set beforehand to script an
 * answer (installed, reachable, writesConfirmed, userPrints), others collect what the code under
 * test did (received, jobs, written, shown). The two TCP servers work through real sockets, and
 * the receiving one needs a running event loop before its fields change. The coroutine doubles
 * contain no co_await, so their answers are ready without any event loop turn.
 */
#pragma once
// Stand-ins for the printer facilities: a TCP printer on loopback that keeps what it receives, a spooler
// that records its jobs, a Bluetooth channel and a print dialog that answer as scripted.

#include "app_services/printing/bluetooth_printer_channel.h"
#include "app_services/printing/print_spooler.h"
#include "platform/pdf_print_dialog.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <unistd.h>

class FakeTcpPrinter : public QTcpServer
{
public:
    FakeTcpPrinter()
    {
        // No port is given, so the system picks a free one; tests read it from serverPort().
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this,
                        [this, socket] { received += socket->readAll(); });
                connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                    // Takes the bytes that came with the close before counting it, so once
                    // closedConnections reaches 1 the received data is complete.
                    received += socket->readAll();
                    ++closedConnections;
                    // The socket is still emitting its own signal here, so it must not be deleted
                    // at once.
                    socket->deleteLater();
                });
            }
        });
    }
    QByteArray received;
    int closedConnections = 0;
};

// Accepts connections and never reads from them, like a printer whose buffer stays full.
class SilentTcpPrinter : public QTcpServer
{
public:
    SilentTcpPrinter() { listen(QHostAddress::LocalHost); }
    // The descriptors were not wrapped in a QTcpSocket, so they have to be closed by hand.
    ~SilentTcpPrinter() override
    {
        for (const qintptr descriptor : accepted)
            ::close(static_cast<int>(descriptor));
    }
    QList<qintptr> accepted;

protected:
    // Replaces the base version, which would create a socket that reads; here the kernel's receive
    // buffer just fills up.
    void incomingConnection(qintptr descriptor) override { accepted << descriptor; }
};

struct SpoolJob {
    QString printer;
    QByteArray bytes;
    QString documentName;
};

class RecordingSpooler : public PrintSpooler
{
public:
    QStringList installed;
    bool accepts = true;
    QList<SpoolJob> jobs;

    bool printerExists(const QString &name) override { return installed.contains(name); }
    bool writeRaw(const QString &printerName, const QByteArray &bytes, const QString &documentName) override
    {
        // A refused job leaves no entry in jobs.
        if (!accepts || !installed.contains(printerName))
            return false;
        jobs.append({printerName, bytes, documentName});
        return true;
    }
};

class FakeBluetoothChannel : public BluetoothPrinterChannel
{
public:
    bool radioOn = true;
    QList<PairedBluetoothDevice> paired;
    QStringList reachable; // addresses a connection succeeds to
    bool writesConfirmed = true;
    std::optional<QString> connected;
    QStringList connectAttempts;
    QByteArray written;

    QCoro::Task<bool> isBluetoothOn() override { co_return radioOn; }
    QCoro::Task<QList<PairedBluetoothDevice>> pairedDevices() override { co_return paired; }
    std::optional<QString> connectedAddress() const override { return connected; }
    QCoro::Task<bool> connectTo(QString address) override
    {
        connectAttempts << address;
        // A failed attempt is already logged above and leaves an existing link as it was.
        if (!reachable.contains(address))
            co_return false;
        connected = address;
        co_return true;
    }
    QCoro::Task<void> disconnect() override
    {
        connected.reset();
        co_return;
    }
    QCoro::Task<bool> write(QByteArray bytes) override
    {
        if (!connected || !writesConfirmed)
            co_return false;
        written += bytes;
        co_return true;
    }
};

class FakePdfPrintDialog : public PdfPrintDialog
{
public:
    bool userPrints = true;
    QList<QPair<QString, QByteArray>> shown; // job name, document

    QCoro::Task<bool> printPdf(PrintablePdf pdf, QString jobName) override
    {
        // Recorded before the answer, so a cancelled dialog counts as shown too.
        shown.append({jobName, pdf.bytes});
        co_return userPrints;
    }
};
