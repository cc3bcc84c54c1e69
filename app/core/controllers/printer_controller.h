/*
 * Holds the printer's connection state and name as bindable properties that views can observe. It
 * does no printing or connecting itself: other code writes the values, and each change emits the
 * matching signal.
 */
#pragma once

#include <QObject>
#include <QProperty>
#include <QString>

enum class PrinterConnectionStatus { disconnected, connecting, connected, error };

class PrinterController : public QObject
{
    Q_OBJECT

public:
    explicit PrinterController(QObject *parent = nullptr);

    PrinterConnectionStatus connectionStatus() const { return _connectionStatus; }
    /* Assigning the current value again emits no signal. A direct write also removes a binding
       installed on the property. */
    void setConnectionStatus(PrinterConnectionStatus status) { _connectionStatus = status; }
    /* Lets callers bind this property to others or watch it without connecting to the signal. */
    QBindable<PrinterConnectionStatus> bindableConnectionStatus() { return &_connectionStatus; }

    QString printerName() const { return _printerName; }
    void setPrinterName(const QString &name) { _printerName = name; }
    QBindable<QString> bindablePrinterName() { return &_printerName; }

Q_SIGNALS:
    void connectionStatusChanged();
    void printerNameChanged();

private:
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(PrinterController, PrinterConnectionStatus, _connectionStatus,
                                         PrinterConnectionStatus::disconnected,
                                         &PrinterController::connectionStatusChanged)
    Q_OBJECT_BINDABLE_PROPERTY(PrinterController, QString, _printerName,
                               &PrinterController::printerNameChanged)
};
