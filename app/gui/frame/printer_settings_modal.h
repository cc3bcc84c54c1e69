#pragma once
// The printer dialog: the connection state, the paper width, finding and connecting a Bluetooth, installed
// (USB) or network printer, forgetting it and the test print. It only shows PrinterController and calls its
// operations; every opening starts a scan. It is a card over the window's barrier: the close button, Esc and
// a tap outside the card close it.

#include <QProperty>
#include <QWidget>
#include <vector>

class PrinterController;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

class PrinterSettingsModal : public QWidget
{
    Q_OBJECT
public:
    explicit PrinterSettingsModal(QWidget *parent = nullptr);

    // Opens the dialog over the application's window; the navigator deletes it when it closes.
    static PrinterSettingsModal *openOver(QWidget *parent);

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *buildStatusCard();
    QWidget *buildPaperChips();
    QWidget *buildBluetoothTab();
    QWidget *buildUsbTab();
    QWidget *buildNetworkTab();
    void refresh();
    void fillList(QVBoxLayout *list, bool bluetooth);
    void connectNetwork();
    void closeDialog();
    void refreshFooter();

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
    QTabWidget *_tabs = nullptr;
    int _maxHeight = 0;
};
