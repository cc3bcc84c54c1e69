#pragma once
// The printer dialog: the connection state, the paper width, finding and connecting a Bluetooth, installed
// (USB) or network printer, forgetting it and the test print. It only shows PrinterController and calls its
// operations; every opening starts a scan.

#include <QDialog>
#include <QProperty>
#include <vector>

class PrinterController;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

class PrinterSettingsModal : public QDialog
{
    Q_OBJECT
public:
    explicit PrinterSettingsModal(QWidget *parent = nullptr);

    // Opens the dialog over `parent`'s window; it deletes itself when closed.
    static PrinterSettingsModal *openOver(QWidget *parent);

private:
    QWidget *buildStatusCard();
    QWidget *buildPaperChips();
    QWidget *buildBluetoothTab();
    QWidget *buildUsbTab();
    QWidget *buildNetworkTab();
    void refresh();
    void fillList(QVBoxLayout *list, bool bluetooth);
    void connectNetwork();

    PrinterController *_controller;
    std::vector<QPropertyNotifier> _notifiers;
    QLabel *_statusIcon = nullptr;
    QLabel *_statusLine = nullptr;
    QLabel *_detailLine = nullptr;
    QPushButton *_disconnect = nullptr;
    QList<QPushButton *> _chips;
    QLabel *_bluetoothNotice = nullptr;
    QPushButton *_scanBluetooth = nullptr;
    QPushButton *_scanUsb = nullptr;
    QVBoxLayout *_bluetoothList = nullptr;
    QVBoxLayout *_usbList = nullptr;
    QLineEdit *_ip = nullptr;
    QLineEdit *_port = nullptr;
    QLabel *_footerStatus = nullptr;
    QPushButton *_testPrint = nullptr;
};
