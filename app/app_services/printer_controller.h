#pragma once
// The one receipt printer of the installation and the receipt paper width. Remembers both in the key-value
// store ("saved_thermal_printer", "saved_paper_width_mm"), reconnects to the remembered printer at start,
// scans for printers (paired Bluetooth devices and the printers installed in the system), checks a chosen
// printer is reachable before remembering it, forgets it, and runs the test print. Failures show in
// `status` and `statusText`, never as dialogs.

#include "core/models/printer_device.h"

#include <QList>
#include <QObject>
#include <QProperty>
#include <QString>
#include <chrono>
#include <optional>
#include <qcorotask.h>

// The remembered printer, observed as a whole: a new paper width on the same printer is a change too.
struct RememberedPrinter {
    std::optional<PrinterDevice> device;
};

class PrinterController : public QObject
{
    Q_OBJECT

public:
    static constexpr auto savedPrinterKey = "saved_thermal_printer";
    static constexpr auto savedPaperWidthKey = "saved_paper_width_mm";

    // True for the texts a printer scan leaves in `statusText` (its progress and its outcome), which speak of
    // the Bluetooth and USB lists.
    static bool isScanReport(const QString &text);

    explicit PrinterController(QObject *parent = nullptr);

    QProperty<PrinterConnectionStatus> status{PrinterConnectionStatus::disconnected};
    QProperty<RememberedPrinter> printer;
    QProperty<double> paperWidthMm{80};
    QProperty<QList<PrinterDevice>> discoveredPrinters;
    QProperty<bool> isScanning{false};
    QProperty<bool> isTestPrinting{false};
    QProperty<QString> statusText;
    QProperty<bool> permissionsGranted{false};
    QProperty<bool> bluetoothEnabled{true};

    // Reads the kept paper width and printer, starts reconnecting, and starts preparing the receipt logo.
    void onInit();

    QCoro::Task<bool> checkAndRequestBluetoothPermissions();
    QCoro::Task<void> scanPrinters();
    // Remembers the printer when it can be reached; true when it was.
    QCoro::Task<bool> connectAndSavePrinter(PrinterDevice device);
    // A network printer at `ip`:`port`. False at once for a blank address or a port outside 1..65535.
    QCoro::Task<bool> connectNetworkIp(QString ip, int port);
    void setPaperWidth(double mm);
    QCoro::Task<void> disconnectPrinter();
    QCoro::Task<bool> sendTestPrint();

    // The reconnection started by onInit (awaitable by tests); none before.
    QCoro::Task<void> _autoConnectToSavedPrinter(PrinterDevice device);

private:
    void _loadSavedPaperWidth();
    void _loadSavedPrinter();
    // Whether the printer answers: Bluetooth connect, TCP open within `networkTimeout`, spooler lookup.
    QCoro::Task<bool> _reach(PrinterDevice device, std::chrono::milliseconds networkTimeout);
};
