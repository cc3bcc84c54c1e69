/*
 * Builds the printer settings dialog and keeps it in step with PrinterController, which holds the
 * status, the device, the paper width and the scan results. The constructor makes the widgets
 * once, then subscribes to the controller's properties and calls refresh(), which writes the
 * current state into them. Clicks go the other way: they call the controller, and changed
 * properties bring the result back through refresh(). The widgets must therefore exist before the
 * first refresh(), and the order of tabs and paper chips matters, since both are found by index.
 */
#include "gui/frame/printer_settings_modal.h"

#include "app_services/printer_controller.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <algorithm>

namespace
{

constexpr int kIconSize = 22;
constexpr int kTabIconSize = 18;
constexpr int kCloseIconSize = 20;
constexpr int kBadgeIconSize = 14;

// One paper width on offer: `mm` goes to the controller and into the chip's object name, `label`
// is the chip's text.
struct PaperChoice {
    double mm;
    const char *label;
};
// The chips are made in this order, and refresh() pairs chip i with entry i. The widths are whole
// numbers, which a double holds exactly, so refresh() can compare them with ==.
constexpr PaperChoice kPaperChoices[] = {
    {58, "58 mm (2-Inch)"}, {80, "80 mm (3-Inch)"}, {100, "100 mm (4-Inch)"}, {210, "A4 Page (210 mm)"}};

// A button of the modal in the style sheet's role `role` ("primary", "secondary", "chip" ...).
QPushButton *button(const QString &text, const QString &name, Style::Role role)
{
    auto *b = new QPushButton(text);
    b->setObjectName(name);
    // Set once from the first text. refresh() later changes the visible text of the scan and test
    // buttons and leaves this name as it is.
    b->setAccessibleName(text);
    StyleRole::set(b, role);
    return b;
}

// The green "Active" badge with its check mark on the card of the connected printer.
QWidget *activeBadge()
{
    auto *badge = new QWidget;
    badge->setObjectName(QStringLiteral("activePrinterBadge"));
    badge->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(badge, Style::Role::outline);
    StyleRole::setTone(badge, Style::Tone::success);
    auto *row = new QHBoxLayout(badge);
    row->setContentsMargins(Spacing::s1, Spacing::hair, Spacing::s2, Spacing::hair);
    row->setSpacing(Spacing::s1);
    auto *check = new IconView(AppIcon::check, AppTheme::green, kBadgeIconSize, badge);
    check->setObjectName(QStringLiteral("activePrinterCheck"));
    row->addWidget(check);
    auto *text = new QLabel(QStringLiteral("Active"), badge);
    text->setObjectName(QStringLiteral("activePrinter"));
    text->setFont(AppTheme::font(AppTheme::textLabel, QFont::DemiBold));
    StyleRole::setTone(text, Style::Tone::success);
    row->addWidget(text);
    return badge;
}

// Makes a rich text label with a bold title and one line per bullet. The texts are escaped, so the
// ">" in "Settings > Bluetooth" reaches the label as "&gt;" and is shown as a plain character.
QLabel *guide(const QString &title, const QStringList &bullets)
{
    QString text = QStringLiteral("<b>") + title.toHtmlEscaped() + QStringLiteral("</b>");
    for (const QString &bullet : bullets)
        text += QStringLiteral("<br>• ") + bullet.toHtmlEscaped();
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

QIcon glyphIcon(AppIcon glyph, const QColor &colour)
{
    // A free function has no widget to ask for its pixel ratio, so the glyph is drawn at a fixed
    // ratio of 2.
    return QIcon(AppIcons::pixmap(glyph, colour, kTabIconSize, 2.0));
}

QString typeName(PrinterConnectionType type)
{
    return connectionTypeName(type).toUpper();
}

// The old cards are hidden at once and deleted later: the list is refilled from inside a card's own
// "Connect" click.
void clear(QVBoxLayout *layout)
{
    // takeAt() hands over the item, which is deleted here; that does not delete its widget, hence
    // the separate deleteLater(). Only direct widgets are handled, so the lists must not hold
    // nested layouts.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

// The status card's colour and icon.
std::pair<QColor, AppIcon> statusLook(PrinterConnectionStatus status)
{
    switch (status) {
    case PrinterConnectionStatus::connecting:
        return {AppTheme::orange, AppIcon::sync};
    case PrinterConnectionStatus::connected:
        return {AppTheme::green, AppIcon::checkCircle};
    case PrinterConnectionStatus::error:
        return {AppTheme::errorRed, AppIcon::errorCircle};
    case PrinterConnectionStatus::disconnected:
        break;
    }
    // Reached for disconnected, and for a value outside the enumeration.
    return {AppTheme::grey, AppIcon::cancel};
}

} // namespace

// The argument is ignored: the dialog is parented to the navigator's root and so takes its
// measurements from the root's window. It is returned while open; the navigator closes it.
PrinterSettingsModal *PrinterSettingsModal::openOver(QWidget *)
{
    auto *dialog = new PrinterSettingsModal(Navigator::instance().root());
    Navigator::instance().openDialog(dialog, {.name = QStringLiteral("printerSettings")});
    return dialog;
}

PrinterSettingsModal::PrinterSettingsModal(QWidget *parent)
    : QWidget(parent),
      _controller(Get::findOrPut<PrinterController>([] { return new PrinterController; }, true))
{
    setObjectName(QStringLiteral("printerSettingsModal"));
    setAccessibleName(QStringLiteral("Printer Settings & Setup"));
    // A QWidget subclass does not paint its style sheet background by itself; this attribute has
    // Qt draw it.
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, Style::Role::dialog);
    // As wide as the window allows up to 520, at most 88 % of its height; only the middle scrolls.
    const QWidget *over = parent ? parent->window() : nullptr;
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a parent the screen's free area counts, and without a screen a fixed size, whose 548
    // gives exactly the full width of 520.
    const QSize room = over ? over->size() : screen ? screen->availableSize() : QSize(548, 800);
    // A 390 by 640 window gives a width of 362 and a height limit of 563 (563.2 cut down). In very
    // small windows the lower bounds of 200 win, even where the dialog is then larger than the
    // window.
    setFixedWidth(std::clamp(room.width() - 28, 200, 520));
    _maxHeight = std::max(200, int(room.height() * 0.88));
    setMaximumHeight(_maxHeight);

    auto *root = new QVBoxLayout(this);
    auto *header = new QHBoxLayout;
    auto *headerIcon = new QLabel;
    headerIcon->setPixmap(
        AppIcons::pixmap(AppIcon::print, AppTheme::primary, kIconSize, devicePixelRatioF()));
    header->addWidget(headerIcon);
    auto *title = new QLabel(QStringLiteral("Printer Settings & Setup"));
    title->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    StyleRole::set(title, Style::Role::title);
    header->addWidget(title, 1);
    QPushButton *close = button(QString(), QStringLiteral("printerSettingsClose"), Style::Role::icon);
    // The button shows only an icon, so button() left its accessible name empty; it is named here.
    close->setAccessibleName(trKey(QStringLiteral("close")));
    close->setIcon(AppIcons::icon(AppIcon::close, AppTheme::greyText));
    close->setIconSize(QSize(kCloseIconSize, kCloseIconSize));
    close->setFixedSize(32, 32);
    connect(close, &QPushButton::clicked, this, &PrinterSettingsModal::closeDialog);
    header->addWidget(close);
    root->addLayout(header);

    // What goes into this widget scrolls. The header above and the footer below stay in view,
    // being added to `root` directly.
    auto *middle = new QWidget;
    auto *body = new QVBoxLayout(middle);
    body->addWidget(buildStatusCard());
    body->addWidget(new QLabel(QStringLiteral("Receipt Paper Width:")));
    body->addWidget(buildPaperChips());
    _tabs = new QTabWidget;
    _tabs->setObjectName(QStringLiteral("printerTabs"));
    // The tab order is fixed by refreshFooter(), which knows the network tab by its index, 2.
    _tabs->addTab(buildBluetoothTab(), glyphIcon(AppIcon::bluetooth, AppTheme::primary),
                  QStringLiteral("Bluetooth"));
    _tabs->addTab(buildUsbTab(), glyphIcon(AppIcon::usb, AppTheme::primary), QStringLiteral("Wired USB"));
    _tabs->addTab(buildNetworkTab(), glyphIcon(AppIcon::wifi, AppTheme::primary),
                  QStringLiteral("Wi-Fi / LAN"));
    // Connected only after the tabs are added. Adding the first tab already changes the current
    // index, and refreshFooter() would then run before _footerStatus exists.
    connect(_tabs, &QTabWidget::currentChanged, this, &PrinterSettingsModal::refreshFooter);
    body->addWidget(_tabs);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(middle);
    root->addWidget(scroll, 1);

    auto *footer = new QHBoxLayout;
    _footerStatus = new QLabel;
    _footerStatus->setObjectName(QStringLiteral("printerStatusText"));
    _footerStatus->setWordWrap(true);
    QFont footerFont = AppTheme::font(AppTheme::textSmall);
    footerFont.setItalic(true);
    _footerStatus->setFont(footerFont);
    StyleRole::set(_footerStatus, Style::Role::hint);
    footer->addWidget(_footerStatus, 1);
    _testPrint =
        button(QStringLiteral("Send Test Receipt"), QStringLiteral("sendTestReceipt"), Style::Role::primary);
    connect(_testPrint, &QPushButton::clicked, this, [c = _controller] { c->sendTestPrint(); });
    footer->addWidget(_testPrint);
    root->addLayout(footer);

    // Each property calls refresh() when it changes. The returned notifiers are kept in a member,
    // because a property notifier stops reporting once it is destroyed; this also ends the calls
    // when the dialog goes.
    const auto notify = [this](auto &property) {
        _notifiers.push_back(property.addNotifier([this] { refresh(); }));
    };
    notify(_controller->status);
    notify(_controller->printer);
    notify(_controller->paperWidthMm);
    notify(_controller->discoveredPrinters);
    notify(_controller->isScanning);
    notify(_controller->isTestPrinting);
    notify(_controller->statusText);
    notify(_controller->permissionsGranted);
    notify(_controller->bluetoothEnabled);
    // The notifiers report later changes only, so the present state is drawn here, after the last
    // widget has been made.
    refresh();

    // The continuation belongs to the controller and not to the dialog, so the scan still starts
    // if the dialog is closed before the permission question is answered. The answer itself is not
    // looked at: a scan follows either way.
    QPointer<PrinterController> controller(_controller);
    QCoro::connect(_controller->checkAndRequestBluetoothPermissions(), _controller, [controller](bool) {
        if (controller)
            controller->scanPrinters();
    });
}

// Makes the status line, the detail line and the Disconnect button. refresh() supplies their texts
// and icon, and hides the last two while no device is remembered.
QWidget *PrinterSettingsModal::buildStatusCard()
{
    auto *card = new QWidget;
    auto *layout = new QVBoxLayout(card);
    // The status, the paper chips and the tabs start at the body's left edge, under its caption.
    layout->setContentsMargins(0, 0, 0, 0);
    _statusIcon = new QLabel;
    _statusIcon->setObjectName(QStringLiteral("printerStatusIcon"));
    _statusLine = new QLabel;
    _statusLine->setObjectName(QStringLiteral("printerStatusLine"));
    _statusLine->setWordWrap(true);
    QFont statusFont = _statusLine->font();
    statusFont.setBold(true);
    _statusLine->setFont(statusFont);
    _detailLine = new QLabel;
    _detailLine->setObjectName(QStringLiteral("printerDetailLine"));
    _disconnect =
        button(QStringLiteral("Disconnect"), QStringLiteral("disconnectPrinter"), Style::Role::outline);
    StyleRole::setTone(_disconnect, Style::Tone::danger);
    connect(_disconnect, &QPushButton::clicked, this, [c = _controller] { c->disconnectPrinter(); });
    auto *mainLine = new QHBoxLayout;
    mainLine->addWidget(_statusIcon);
    mainLine->addWidget(_statusLine, 1);
    layout->addLayout(mainLine);
    _detailLine->setWordWrap(true);
    layout->addWidget(_detailLine);
    layout->addWidget(_disconnect);
    return card;
}

// Makes one checkable chip per paper choice, in two columns, and collects them in _chips for
// refresh().
QWidget *PrinterSettingsModal::buildPaperChips()
{
    auto *row = new QWidget;
    auto *layout = new QGridLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    int at = 0;
    for (const PaperChoice &choice : kPaperChoices) {
        QPushButton *chip =
            button(QString::fromUtf8(choice.label),
                   QStringLiteral("paperChip%1").arg(static_cast<int>(choice.mm)), Style::Role::chip);
        chip->setCheckable(true);
        // The width is copied into the handler, since `choice` is only the loop's reference.
        connect(chip, &QPushButton::clicked, this, [this, mm = choice.mm] {
            _controller->setPaperWidth(mm);
            // A checkable button flips itself on a click. Clicking the chip already chosen would
            // uncheck it while the width stays the same and no notifier fires, so the check marks
            // are set again here.
            refresh();
        });
        // Row and column follow from the running number: the third choice, 100 mm, has at = 2 and
        // lands in row 1, column 0.
        layout->addWidget(chip, at / 2, at % 2);
        ++at;
        _chips << chip;
    }
    return row;
}

QWidget *PrinterSettingsModal::buildBluetoothTab()
{
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(
        guide(QStringLiteral("Direct Bluetooth Thermal Printer Setup (No RawBT needed)"),
              {QStringLiteral("Turn ON your thermal printer power switch."),
               QStringLiteral("Open your phone's Settings > Bluetooth and pair your printer (Default "
                              "PIN: 5826 or 6482)."),
               QStringLiteral("Tap \"Scan Paired Bluetooth Printers\" below and select your printer.")}));
    // Left empty here: refresh() fills it and shows it only while Bluetooth is off or the
    // permission is missing.
    _bluetoothNotice = new QLabel;
    _bluetoothNotice->setObjectName(QStringLiteral("bluetoothNotice"));
    _bluetoothNotice->setWordWrap(true);
    layout->addWidget(_bluetoothNotice);
    _scanBluetooth = button(QStringLiteral("Scan Paired Bluetooth Printers"), QStringLiteral("scanBluetooth"),
                            Style::Role::secondary);
    connect(_scanBluetooth, &QPushButton::clicked, this, [c = _controller] {
        c->checkAndRequestBluetoothPermissions();
        c->scanPrinters();
    });
    layout->addWidget(_scanBluetooth);
    // An empty layout that fillList() fills again on each refresh; the stretch after it keeps the
    // cards at the top.
    _bluetoothList = new QVBoxLayout;
    layout->addLayout(_bluetoothList);
    layout->addStretch();
    return tab;
}

QWidget *PrinterSettingsModal::buildUsbTab()
{
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(guide(
        QStringLiteral("USB Connection Guide"),
        {QStringLiteral(
             "Install the printer's Windows driver — it should appear in Settings > Printers & scanners."),
         QStringLiteral("Turn the printer ON and load 2\" (58 mm) or 3\" (80 mm) paper."),
         QStringLiteral(
             "Click \"Scan USB Printers\" below and connect your printer. Invoices then print directly, "
             "with no print dialog.")}));
    _scanUsb = button(QStringLiteral("Scan USB Printers"), QStringLiteral("scanUsb"), Style::Role::secondary);
    // The same scan serves both tabs: the controller keeps one list of devices, and fillList()
    // sorts them by type.
    connect(_scanUsb, &QPushButton::clicked, this, [c = _controller] { c->scanPrinters(); });
    layout->addWidget(_scanUsb);
    _usbList = new QVBoxLayout;
    layout->addLayout(_usbList);
    layout->addStretch();
    return tab;
}

QWidget *PrinterSettingsModal::buildNetworkTab()
{
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(guide(
        QStringLiteral("Wi-Fi / LAN Network Guide"),
        {QStringLiteral("Connect printer to the same Wi-Fi router / network using Ethernet or Wi-Fi."),
         QStringLiteral("Print a self-test slip to find Printer IP (Hold FEED button while powering ON)."),
         QStringLiteral("Enter the IP Address below (e.g. 192.168.1.100) and tap Connect.")}));
    auto *fields = new QGridLayout;
    _ip = new QLineEdit;
    _ip->setObjectName(QStringLiteral("printerIp"));
    StyleRole::set(_ip, Style::Role::field);
    _ip->setAccessibleName(QStringLiteral("Printer IP Address"));
    _ip->setPlaceholderText(QStringLiteral("e.g. 192.168.1.100"));
    _port = new QLineEdit(QStringLiteral("9100"));
    _port->setObjectName(QStringLiteral("printerPort"));
    StyleRole::set(_port, Style::Role::field);
    _port->setAccessibleName(QStringLiteral("Port"));
    _port->setPlaceholderText(QStringLiteral("9100"));
    // This hint only asks an on-screen keyboard for digits. Other characters can still be typed,
    // so connectNetwork() checks the text itself.
    _port->setInputMethodHints(Qt::ImhDigitsOnly);
    auto *ipLabel = new QLabel(QStringLiteral("Printer IP Address"));
    ipLabel->setBuddy(_ip);
    auto *portLabel = new QLabel(QStringLiteral("Port"));
    portLabel->setBuddy(_port);
    fields->addWidget(ipLabel, 0, 0);
    fields->addWidget(portLabel, 0, 1);
    fields->addWidget(_ip, 1, 0);
    fields->addWidget(_port, 1, 1);
    // The address column gets three quarters of the spare width and the port column one quarter.
    fields->setColumnStretch(0, 3);
    fields->setColumnStretch(1, 1);
    layout->addLayout(fields);
    QPushButton *connectButton = button(QStringLiteral("Connect to Network IP"),
                                        QStringLiteral("connectNetworkIp"), Style::Role::primary);
    connect(connectButton, &QPushButton::clicked, this, &PrinterSettingsModal::connectNetwork);
    layout->addWidget(connectButton);
    layout->addStretch();
    return tab;
}

// Passes the typed address on. With an empty address, or one of spaces only, nothing happens.
void PrinterSettingsModal::connectNetwork()
{
    const QString ip = _ip->text().trimmed();
    bool isNumber = false;
    // toInt() reports failure for an empty field or text such as "91a", and the port is then 9100.
    const int port = _port->text().trimmed().toInt(&isNumber);
    if (!ip.isEmpty())
        _controller->connectNetworkIp(ip, isNumber ? port : 9100);
}

// Rebuilds one tab's device list from the controller's state. During a scan the list holds a
// single "Scanning..." line and the earlier results are not shown.
void PrinterSettingsModal::fillList(QVBoxLayout *list, bool bluetooth)
{
    clear(list);
    if (_controller->isScanning.value()) {
        list->addWidget(new QLabel(QStringLiteral("Scanning...")));
        return;
    }
    const PrinterConnectionType type =
        bluetooth ? PrinterConnectionType::bluetooth : PrinterConnectionType::usb;
    const auto &remembered = _controller->printer.value().device;
    // Counts only devices of this tab's type: if the scan found two USB printers and no Bluetooth
    // one, the Bluetooth tab still shows its hint.
    bool any = false;
    for (const PrinterDevice &device : _controller->discoveredPrinters.value()) {
        if (device.type != type)
            continue;
        any = true;
        auto *card = new QWidget;
        card->setObjectName(QStringLiteral("printerCard"));
        auto *row = new QHBoxLayout(card);
        auto *icon = new QLabel;
        icon->setObjectName(bluetooth ? QStringLiteral("bluetoothPrinterIcon")
                                      : QStringLiteral("usbPrinterIcon"));
        icon->setPixmap(AppIcons::pixmap(bluetooth ? AppIcon::bluetooth : AppIcon::usb, AppTheme::primary,
                                         kIconSize, devicePixelRatioF()));
        row->addWidget(icon);
        // Name and address come from the device and go into rich text, so they are escaped. Both
        // are given to one arg() call, which replaces the markers in a single pass; a "%2" inside
        // a name stays as it is.
        auto *text = new QLabel(QStringLiteral("<b>%1</b><br>%2")
                                    .arg(device.name.toHtmlEscaped(), device.address.toHtmlEscaped()));
        text->setObjectName(QStringLiteral("printerCardText"));
        row->addWidget(text, 1);
        // The badge needs both a matching address and a live connection. While the remembered
        // printer is connecting or has failed, its card keeps the Connect button, so it can be
        // chosen again.
        const bool active = remembered && remembered->address == device.address &&
                            _controller->status.value() == PrinterConnectionStatus::connected;
        if (active) {
            row->addWidget(activeBadge());
        } else {
            QPushButton *connectButton =
                button(QStringLiteral("Connect"), QStringLiteral("connectPrinter"), Style::Role::primary);
            // The device is copied into the handler, because the loop's reference points into the
            // controller's list, which the next scan may replace before the click.
            connect(connectButton, &QPushButton::clicked, this,
                    [c = _controller, device] { c->connectAndSavePrinter(device); });
            row->addWidget(connectButton);
        }
        list->addWidget(card);
    }
    if (!any) {
        auto *empty = new QLabel(
            bluetooth ? QStringLiteral(
                            "No Bluetooth printers detected yet.\n1. Turn ON printer\n2. Pair it in phone's "
                            "Bluetooth settings\n3. Tap \"Scan Paired Bluetooth Printers\" above.")
                      : QStringLiteral(
                            "No USB printers detected yet. Ensure your cable is connected and tap Scan."));
        empty->setObjectName(QStringLiteral("noPrinters"));
        empty->setWordWrap(true);
        list->addWidget(empty);
    }
}

// Writes the controller's whole state into the widgets, whichever property changed. It can run
// several times during one action, so it must only read from the controller: setting a property
// here could start it again.
void PrinterSettingsModal::refresh()
{
    const auto &remembered = _controller->printer.value().device;
    const auto [colour, icon] = statusLook(_controller->status.value());
    _statusIcon->setPixmap(AppIcons::pixmap(icon, colour, 22, devicePixelRatioF()));
    // The tone is derived from the icon's colour, so text and icon cannot disagree.
    StyleRole::setTone(_statusLine, StyleRole::toneOf(colour));
    switch (_controller->status.value()) {
    case PrinterConnectionStatus::disconnected:
        _statusLine->setText(QStringLiteral("No Printer Connected"));
        break;
    case PrinterConnectionStatus::connecting:
        _statusLine->setText(QStringLiteral("Connecting..."));
        break;
    case PrinterConnectionStatus::connected:
        // A connection without a remembered device reads "Connected: Thermal Printer".
        _statusLine->setText(QStringLiteral("Connected: ") +
                             (remembered ? remembered->name : QStringLiteral("Thermal Printer")));
        break;
    case PrinterConnectionStatus::error: {
        // The controller's own text explains the failure; the general sentence stands in when that
        // text is empty.
        const QString text = _controller->statusText.value();
        _statusLine->setText(text.isEmpty() ? QStringLiteral("Connection Failed") : text);
        break;
    }
    }
    // Depends on a remembered device and not on the connection, so a saved printer that is offline
    // can still be disconnected.
    _detailLine->setVisible(remembered.has_value());
    _disconnect->setVisible(remembered.has_value());
    if (remembered)
        _detailLine->setText(QStringLiteral("Type: ") + typeName(remembered->type) +
                             QStringLiteral(" | Address: ") + remembered->address);

    for (qsizetype i = 0; i < _chips.size(); ++i) {
        // At most one chip matches, as the widths differ; a width that is not on offer leaves them
        // all unchecked.
        const bool chosen = _controller->paperWidthMm.value() == kPaperChoices[i].mm;
        _chips[i]->setChecked(chosen);
        StyleRole::setState(_chips[i], Style::State::selected, chosen);
    }

    // Bluetooth being off is reported first: with both problems present the user sees only that
    // sentence, and the permission one follows once Bluetooth is on.
    if (!_controller->bluetoothEnabled.value())
        _bluetoothNotice->setText(
            QStringLiteral("Bluetooth is turned OFF. Please turn ON Bluetooth in device settings."));
    else if (!_controller->permissionsGranted.value())
        _bluetoothNotice->setText(QStringLiteral("Bluetooth permission required to detect printers."));
    // The same two conditions decide the visibility, so an old sentence left in the label is not
    // shown once both are met.
    _bluetoothNotice->setVisible(!_controller->bluetoothEnabled.value() ||
                                 !_controller->permissionsGranted.value());

    const bool scanning = _controller->isScanning.value();
    _scanBluetooth->setText(scanning ? QStringLiteral("Scanning Paired Devices...")
                                     : QStringLiteral("Scan Paired Bluetooth Printers"));
    _scanUsb->setText(scanning ? QStringLiteral("Scanning...") : QStringLiteral("Scan USB Printers"));
    // Both buttons are locked during a scan, whichever of them started it, because the scan is
    // shared.
    _scanBluetooth->setEnabled(!scanning);
    _scanUsb->setEnabled(!scanning);
    fillList(_bluetoothList, true);
    fillList(_usbList, false);

    refreshFooter();
    const bool printing = _controller->isTestPrinting.value();
    _testPrint->setText(printing ? QStringLiteral("Printing...") : QStringLiteral("Send Test Receipt"));
    _testPrint->setEnabled(!printing);
}

void PrinterSettingsModal::refreshFooter()
{
    // A scan's report speaks of the Bluetooth and USB lists; the network tab has no list.
    const QString text = _controller->statusText.value();
    // The test for null covers a call before the tabs are made. The index must follow the order of
    // the addTab() calls in the constructor.
    const bool onNetworkTab = _tabs && _tabs->currentIndex() == 2;
    // Only scan reports are blanked on the network tab; other messages, such as a failed
    // connection, appear on every tab.
    _footerStatus->setText(onNetworkTab && PrinterController::isScanReport(text) ? QString() : text);
}

// The width was fixed in the constructor; the height follows the content up to the limit. Content
// asking for 700 with a limit of 563 gives 563, and the middle part scrolls.
QSize PrinterSettingsModal::sizeHint() const
{
    return {width(), std::min(QWidget::sizeHint().height(), _maxHeight)};
}

void PrinterSettingsModal::keyPressEvent(QKeyEvent *event)
{
    // Escape is used up here and does not travel on; other keys go to QWidget, which passes what
    // it does not use to the parent.
    if (event->key() == Qt::Key_Escape) {
        closeDialog();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The close button and Escape both end here. The dialog names itself to the navigator and gives an
// empty result.
void PrinterSettingsModal::closeDialog()
{
    Navigator::instance().closeDialog(QVariant(), this);
}
