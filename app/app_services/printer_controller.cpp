/*
 * Keeps the state of the receipt printer in observable properties and changes it through
 * coroutines. At start the saved width and printer are loaded and a reconnection begins; that
 * reconnection and connectAndSavePrinter both go through _reach, which picks the check by
 * connection type. A newly chosen printer is published and written to the store only after _reach
 * succeeds. The controller can be destroyed while a coroutine waits, so those that change state
 * afterwards hold a QPointer and test it first.
 */
#include "app_services/printer_controller.h"

#include "app_services/invoice_print_service.h"
#include "app_services/printing/bluetooth_printer_channel.h"
#include "app_services/printing/network_printer.h"
#include "platform/dev_log.h"
#include "platform/exception_text.h"
#include "platform/system_printing.h"
#include "services/storage_service/storage_service.h"

#include <QPointer>
#include <QTimer>

using namespace std::chrono_literals;

namespace
{

// A saved printer with this address is forgotten at load instead of being reconnected.
constexpr auto kUnusableAddress = "chrome_system_printer";
const QString kNoPrinter = QStringLiteral("No Printer Connected");
const QString kScanning = QStringLiteral("Scanning for printers...");
const QString kNoneFound =
    QStringLiteral("No printers found. Make sure Bluetooth is ON and printer is paired.");
// isScanReport takes the count from the second word of this text, so a new wording must keep it
// there.
const QString kFound = QStringLiteral("Found %1 printer(s)");

// The address alone identifies a printer, and the first entry wins. Scanning adds Bluetooth
// devices before system printers, so a system printer with an address already listed is dropped.
void addUnlessListed(QList<PrinterDevice> &list, const PrinterDevice &device)
{
    for (const PrinterDevice &known : list) {
        if (known.address == device.address)
            return;
    }
    list.append(device);
}

} // namespace

PrinterController::PrinterController(QObject *parent) : QObject(parent) {}

// The width is loaded before the printer because a remembered printer carries its own width, which
// then replaces the general one.
void PrinterController::onInit()
{
    _loadSavedPaperWidth();
    _loadSavedPrinter();
    checkAndRequestBluetoothPermissions();
    // Runs from the event loop after onInit has returned; with `this` as context, the call is
    // dropped if the controller is destroyed first.
    QTimer::singleShot(0, this, [] { InvoicePrintService::preloadLogo(); });
}

void PrinterController::_loadSavedPaperWidth()
{
    try {
        const Json saved = StorageService().read(QString::fromLatin1(savedPaperWidthKey));
        // A missing or non-numeric value leaves the default of 80 mm.
        if (saved.is_number())
            paperWidthMm = saved.get<double>();
    } catch (const std::exception &error) {
        devLog(QStringLiteral("Error loading saved paper width: ") + QString::fromUtf8(error.what()));
    }
}

void PrinterController::_loadSavedPrinter()
{
    try {
        StorageService storage;
        const Json saved = storage.read(QString::fromLatin1(savedPrinterKey));
        if (saved.is_null()) {
            status = PrinterConnectionStatus::disconnected;
            statusText = kNoPrinter;
            return;
        }
        const Json copy = saved;
        const PrinterDevice device = PrinterDevice::fromJson(copy);
        if (device.address == QLatin1String(kUnusableAddress)) {
            storage.remove(QString::fromLatin1(savedPrinterKey));
            printer = RememberedPrinter{};
            status = PrinterConnectionStatus::disconnected;
            statusText = kNoPrinter;
            return;
        }
        printer = RememberedPrinter{device};
        paperWidthMm = device.paperWidthMm;
        // The returned task is not awaited: QCoro tasks start at once, so this runs to its first
        // suspension and then continues from the event loop.
        _autoConnectToSavedPrinter(device);
    } catch (const std::exception &error) {
        devLog(QStringLiteral("Error loading saved printer: ") + QString::fromUtf8(error.what()));
    }
}

// The device is taken by value because the coroutine may outlive the caller's object. Only the
// network check uses `networkTimeout`.
QCoro::Task<bool> PrinterController::_reach(PrinterDevice device, std::chrono::milliseconds networkTimeout)
{
    switch (device.type) {
    case PrinterConnectionType::bluetooth: {
        BluetoothPrinterChannel &channel = InvoicePrintService::_bluetooth();
        if (channel.isConnectedTo(device.address))
            co_return true;
        const bool connected = co_await channel.connectTo(device.address);
        // The channel is asked again after the attempt, so a link that stands to this address
        // counts even when connectTo returned false.
        co_return connected || channel.isConnectedTo(device.address);
    }
    case PrinterConnectionType::network:
        co_return co_await network_printer::canReach(device.address, device.port, networkTimeout);
    case PrinterConnectionType::usb:
        co_return co_await InvoicePrintService::windowsPrinterExists(device.address);
    }
    co_return false;
}

// An unreachable printer ends as disconnected, not as error, and stays remembered, so the next
// start tries it again. An exception counts as not reached.
QCoro::Task<void> PrinterController::_autoConnectToSavedPrinter(PrinterDevice device)
{
    QPointer<PrinterController> self(this);
    status = PrinterConnectionStatus::connecting;
    statusText = QStringLiteral("Auto-reconnecting to ") + device.name + QStringLiteral("...");
    bool reached = false;
    try {
        reached = co_await _reach(device, 3s);
    } catch (...) {
        reached = false;
    }
    if (!self)
        co_return;
    status = reached ? PrinterConnectionStatus::connected : PrinterConnectionStatus::disconnected;
    statusText =
        (reached ? QStringLiteral("Connected to ") : QStringLiteral("Could not reach ")) + device.name;
}

// Asks nothing of the system and finishes without suspending. scanPrinters later replaces
// `bluetoothEnabled` with the radio state the channel reports.
QCoro::Task<bool> PrinterController::checkAndRequestBluetoothPermissions()
{
    permissionsGranted = true;
    bluetoothEnabled = true;
    co_return true;
}

// Rebuilds the outcome text from its own count and compares: "Found 3 printer(s)" gives "3", which
// put into kFound yields the same text. Connection texts match none of the three forms.
bool PrinterController::isScanReport(const QString &text)
{
    const QString count = text.section(u' ', 1, 1);
    bool isNumber = false;
    count.toInt(&isNumber);
    return text == kScanning || text == kNoneFound || (isNumber && text == kFound.arg(count));
}

QCoro::Task<void> PrinterController::scanPrinters()
{
    QPointer<PrinterController> self(this);
    isScanning = true;
    discoveredPrinters = QList<PrinterDevice>{};
    statusText = kScanning;
    // Filled locally and published once at the end, so observers see the list emptied and then
    // complete, not growing.
    QList<PrinterDevice> found;
    try {
        co_await checkAndRequestBluetoothPermissions();
        BluetoothPrinterChannel &channel = InvoicePrintService::_bluetooth();
        const bool radioOn = co_await channel.isBluetoothOn();
        const QList<PairedBluetoothDevice> paired = co_await channel.pairedDevices();
        // The awaits above need only the channel; from here on the controller's own members are
        // used, so it must still exist.
        if (!self)
            co_return;
        bluetoothEnabled = radioOn;
        for (const PairedBluetoothDevice &device : paired) {
            addUnlessListed(
                found, {.name = device.name.isEmpty() ? QStringLiteral("Bluetooth Printer") : device.name,
                        .address = device.address,
                        .type = PrinterConnectionType::bluetooth,
                        .port = 9100,
                        .paperWidthMm = paperWidthMm});
        }
        // Has its own handler so that a failed system listing still leaves the Bluetooth devices
        // found above.
        try {
            for (const QString &name : systemPrinting().printerNames()) {
                addUnlessListed(found, {.name = name.isEmpty() ? QStringLiteral("System Printer") : name,
                                        .address = name,
                                        .type = PrinterConnectionType::usb,
                                        .port = 9100,
                                        .paperWidthMm = paperWidthMm});
            }
        } catch (const std::exception &error) {
            devLog(QStringLiteral("System printer listing not available: ") +
                   QString::fromUtf8(error.what()));
        }
    } catch (...) {
        // Does not return: the lines below must still run, or `isScanning` would stay true. An
        // error in the Bluetooth part also skips the system printers.
        devLog(QStringLiteral("Error scanning printers: ") + exceptionText(std::current_exception()));
    }
    if (!self)
        co_return;
    discoveredPrinters = found;
    isScanning = false;
    statusText = found.isEmpty() ? kNoneFound : kFound.arg(found.size());
}

// On failure the status becomes error, but `printer`, the width and the store keep the previous
// printer.
QCoro::Task<bool> PrinterController::connectAndSavePrinter(PrinterDevice device)
{
    QPointer<PrinterController> self(this);
    status = PrinterConnectionStatus::connecting;
    statusText = QStringLiteral("Connecting to ") + device.name + QStringLiteral("...");
    bool reached = false;
    try {
        reached = co_await _reach(device, 4s);
    } catch (...) {
        devLog(QStringLiteral("Connection error: ") + exceptionText(std::current_exception()));
    }
    if (!self)
        co_return false;
    if (!reached) {
        status = PrinterConnectionStatus::error;
        statusText = QStringLiteral("Failed to connect to ") + device.name +
                     QStringLiteral(". Check power and pairing.");
        co_return false;
    }
    // The width stored with the device becomes the current one; the separate width key is not
    // written here, as the device's copy takes precedence at the next start.
    printer = RememberedPrinter{device};
    paperWidthMm = device.paperWidthMm;
    status = PrinterConnectionStatus::connected;
    statusText = QStringLiteral("Connected to ") + device.name;
    StorageService().write(QString::fromLatin1(savedPrinterKey), device.toJson());
    co_return true;
}

QCoro::Task<bool> PrinterController::connectNetworkIp(QString ip, int port)
{
    const QString address = ip.trimmed();
    // A blank address is refused without touching `statusText`, whereas a bad port such as 0 or
    // 65536 explains itself there.
    if (address.isEmpty())
        co_return false;
    if (port < 1 || port > 65535) {
        statusText = QStringLiteral("Port must be between 1 and 65535");
        co_return false;
    }
    // Named, not a temporary in the awaited call: GCC 12 destroys such a temporary twice.
    const PrinterDevice device{.name = QStringLiteral("Network Printer (") + ip + u')',
                               .address = address,
                               .type = PrinterConnectionType::network,
                               .port = port,
                               .paperWidthMm = paperWidthMm};
    co_return co_await connectAndSavePrinter(device);
}

// The width is saved under its own key, which serves when no printer is remembered, and also
// inside the remembered printer. Without the second write the printer's old width would come back
// at the next start.
void PrinterController::setPaperWidth(double mm)
{
    paperWidthMm = mm;
    StorageService storage;
    storage.write(QString::fromLatin1(savedPaperWidthKey), Json(mm));
    if (const auto remembered = printer.value().device) {
        const PrinterDevice resized = remembered->copyWith(mm);
        printer = RememberedPrinter{resized};
        storage.write(QString::fromLatin1(savedPrinterKey), resized.toJson());
    }
}

QCoro::Task<void> PrinterController::disconnectPrinter()
{
    QPointer<PrinterController> self(this);
    const auto remembered = printer.value().device;
    // Only the Bluetooth channel keeps a connection open between calls here; for the other types
    // forgetting the printer is enough. A failed disconnect is logged and the printer is still
    // forgotten.
    if (remembered && remembered->type == PrinterConnectionType::bluetooth) {
        try {
            co_await InvoicePrintService::_bluetooth().disconnect();
        } catch (...) {
            devLog(QStringLiteral("Disconnect error: ") + exceptionText(std::current_exception()));
        }
    }
    if (!self)
        co_return;
    printer = RememberedPrinter{};
    status = PrinterConnectionStatus::disconnected;
    statusText = kNoPrinter;
    StorageService().remove(QString::fromLatin1(savedPrinterKey));
}

// The busy flag is cleared on both ways out, and an exception is passed on to the caller rather
// than turned into false.
QCoro::Task<bool> PrinterController::sendTestPrint()
{
    QPointer<PrinterController> self(this);
    isTestPrinting = true;
    try {
        const bool delivered = co_await InvoicePrintService::printTestReceipt();
        if (self)
            isTestPrinting = false;
        co_return delivered;
    } catch (...) {
        if (self)
            isTestPrinting = false;
        throw;
    }
}
