// The printer test page: what the printer is, how it is reached, and that it prints.

#include "app_services/invoice_print_service.h"
#include "app_services/printing/esc_pos_generator.h"

#include <QDateTime>
#include <QLocale>

namespace
{

// Network leaves the switch and shares the final return, which also gives a result for a value
// outside the enumerators.
QString connectionLabel(PrinterConnectionType type)
{
    switch (type) {
    case PrinterConnectionType::usb:
        return QStringLiteral("USB / WINDOWS");
    case PrinterConnectionType::bluetooth:
        return QStringLiteral("BLUETOOTH");
    case PrinterConnectionType::network:
        break;
    }
    return QStringLiteral("WI-FI / LAN");
}

// Builds a bold label on the left and its value on the right. The widths are twelfths of the paper
// and must sum to 12, so labelWidth has to stay between 1 and 11: a label of 5 leaves 7 for the
// value.
QList<PosColumn> labelled(const QString &label, int labelWidth, const QString &value)
{
    return {{label, labelWidth, {.bold = true, .align = PosAlign::left}},
            {value, 12 - labelWidth, {.align = PosAlign::right}}};
}

} // namespace

// Builds the whole page in memory and returns the bytes; sending them is left to the caller. The
// body awaits nothing, so it runs straight through to the end, and `printer` is a copy the
// coroutine owns.
QCoro::Task<QByteArray> InvoicePrintService::_buildEscPosTestReceipt(PrinterDevice printer)
{
    const double paperWidthMm = _paperWidthMm();
    // Exactly 58 still selects the narrow profile; 80 selects the wide one.
    EscPosGenerator generator(paperWidthMm <= 58 ? PaperSize::mm58 : PaperSize::mm80);
    const PosStyles boldCentre{.bold = true, .align = PosAlign::center};

    // The reset comes first so that styles left over from an earlier job do not carry into this
    // page.
    QByteArray bytes = generator.reset();
    bytes += generator.text(QStringLiteral("TUNZo POS TEST"),
                            {.bold = true, .align = PosAlign::center, .height = 2, .width = 2});
    bytes += generator.text(QStringLiteral("Thermal Receipt Printer"), boldCentre);
    bytes += generator.feed(1);
    bytes += generator.hr();
    bytes += generator.row(labelled(QStringLiteral("Connection:"), 6, connectionLabel(printer.type)));
    // The cast drops the fraction, so a width of 57.5 prints as "57 mm".
    bytes += generator.row(labelled(QStringLiteral("Paper Roll:"), 6,
                                    QString::number(static_cast<long long>(paperWidthMm)) + " mm"));
    bytes += generator.row(labelled(QStringLiteral("Printer Name:"), 6, printer.name));
    // Only Bluetooth and network printers get an address row; USB is identified by its name alone.
    // The narrower label, 5 instead of 6, leaves more room for the address, which for a network
    // printer also carries the port after a colon.
    if (printer.type == PrinterConnectionType::bluetooth)
        bytes += generator.row(labelled(QStringLiteral("MAC Address:"), 5, printer.address));
    else if (printer.type == PrinterConnectionType::network)
        bytes += generator.row(labelled(QStringLiteral("IP Address:"), 5,
                                        printer.address + u':' + QString::number(printer.port)));
    bytes += generator.hr();
    // The C locale keeps month names in English whatever the system language. AP switches hh to
    // the 12-hour clock, so 14:30 prints as "02:30 PM".
    bytes += generator.text(
        QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("dd MMM yyyy, hh:mm AP")),
        {.align = PosAlign::center});
    bytes += generator.feed(1);
    bytes += generator.text(QStringLiteral("Status: OK - Test Successful!"), boldCentre);
    bytes += generator.feed(1);
    bytes += generator.text(QStringLiteral("TUNZo Restaurant POS"), {.align = PosAlign::center});
    // The feed must precede the cut: it moves the last printed line onward before the paper is
    // cut.
    bytes += generator.feed(3);
    bytes += generator.cut();
    co_return bytes;
}
