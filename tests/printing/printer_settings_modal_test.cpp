// The printer dialog driven like a user: it scans on opening, lists printers by kind, marks the active one,
// follows the paper width, connects a network printer and shows a running test print.

#include "print_doubles.h"
#include "support/await_task.h"
#include "support/loopback_server.h"

#include "app_services/printer_controller.h"
#include "gui/frame/printer_settings_modal.h"
#include "gui/frame/printer_status_badge.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "localization/app_translations.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "services/storage_service/storage_service.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace
{

class PrinterSettingsModalTest : public testing::Test
{
protected:
    void SetUp() override
    {
        StorageService().remove(PrinterController::savedPrinterKey);
        StorageService().remove(PrinterController::savedPaperWidthKey);
        // Two paired devices, both reachable, give two cards in this order. The spooler below has
        // no installed names and adds no card of its own.
        bluetooth->paired = {{"BT-58", "AA:BB"}, {"BT-80", "CC:DD"}};
        bluetooth->reachable = {"AA:BB", "CC:DD"};
        Get::put<BluetoothPrinterChannel>(bluetooth);
        Get::put<PrintSpooler>(new RecordingSpooler);
        controller = Get::put(new PrinterController, true);
    }

    // Turns each visible card into one line, such as "<b>BT-58</b><br>AA:BB [Connect]", so a test
    // can compare text, order and state at once. The ending depends on whether the card holds an
    // activePrinter label; the button itself is not looked for.
    QStringList cardTexts(const QWidget &dialog) const
    {
        QStringList out;
        for (QWidget *card : dialog.findChildren<QWidget *>("printerCard")) {
            if (card->isHidden())
                continue; // retired, deleted later
            const QLabel *text = card->findChild<QLabel *>("printerCardText");
            out << text->text() + (card->findChild<QLabel *>("activePrinter") ? " [Active]" : " [Connect]");
        }
        return out;
    }

    FakeBluetoothChannel *bluetooth = new FakeBluetoothChannel;
    PrinterController *controller = nullptr;
};

TEST_F(PrinterSettingsModalTest, OpeningScansAndTheConnectedPrinterIsActive)
{
    PrinterSettingsModal dialog;
    // Both conditions are needed: isScanning is also false before a scan has begun, and a filled
    // list shows that one has run.
    QTRY_VERIFY(!controller->isScanning.value() && !controller->discoveredPrinters.value().isEmpty());
    EXPECT_EQ(cardTexts(dialog),
              (QStringList{"<b>BT-58</b><br>AA:BB [Connect]", "<b>BT-80</b><br>CC:DD [Connect]"}));

    // The buttons follow the order of the cards, so index 1 belongs to BT-80.
    QPushButton *second = dialog.findChildren<QPushButton *>("connectPrinter").at(1);
    QTest::mouseClick(second, Qt::LeftButton);
    // The click just starts the connection; the event loop has to run until it is made.
    QTRY_VERIFY(controller->status.value() == PrinterConnectionStatus::connected);
    EXPECT_EQ(cardTexts(dialog),
              (QStringList{"<b>BT-58</b><br>AA:BB [Connect]", "<b>BT-80</b><br>CC:DD [Active]"}));
    // Looked up after the connection, because the list is refilled when the status changes and
    // widgets found earlier may be retired.
    auto *check = dialog.findChild<IconView *>("activePrinterCheck");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->icon(), AppIcon::check);
    EXPECT_EQ(dialog.findChild<QLabel *>("activePrinter")->text(), "Active");
    EXPECT_EQ(dialog.findChild<QLabel *>("printerStatusLine")->text(), "Connected: BT-80");
    EXPECT_EQ(dialog.findChild<QLabel *>("printerDetailLine")->text(), "Type: BLUETOOTH | Address: CC:DD");

    // Remembered but not connected: a Connect button again.
    controller->status = PrinterConnectionStatus::disconnected;
    // The printer is still remembered, so being the remembered one is not enough for the Active
    // mark. The card changes as soon as the status is assigned, without waiting for events.
    EXPECT_EQ(cardTexts(dialog).at(1), "<b>BT-80</b><br>CC:DD [Connect]");
}

// The application's own texts, from the translation table, for as long as it lives.
struct OwnTexts {
    // The table belongs to the one shared Translator, so the destructor empties it again for the
    // tests that follow.
    OwnTexts() { Translator::instance().setTable(AppTranslations::keys()); }
    ~OwnTexts() { Translator::instance().setTable({}); }
};

TEST_F(PrinterSettingsModalTest, TheCloseButtonIsAnIconNamedClose)
{
    // Declared before the dialog, so the table is in place while the dialog is built and is
    // removed after the dialog is gone.
    const OwnTexts texts;
    PrinterSettingsModal dialog;
    auto *close = dialog.findChild<QPushButton *>("printerSettingsClose");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->text().isEmpty());
    EXPECT_FALSE(close->icon().isNull());
    // With no text on the button, this name is what a screen reader has to go by.
    EXPECT_EQ(close->accessibleName(), "Close");
}

TEST_F(PrinterSettingsModalTest, TheConnectButtonOutlivesItsOwnClick)
{
    PrinterSettingsModal dialog;
    QTRY_VERIFY(!controller->isScanning.value() && !controller->discoveredPrinters.value().isEmpty());
    // QPointer becomes null when the button is deleted, which lets the test tell a retired button
    // from a deleted one without touching freed memory.
    QPointer<QPushButton> pressed = dialog.findChildren<QPushButton *>("connectPrinter").at(0);

    // The click starts connecting, which refills the list inside the button's own click.
    QTest::mouseClick(pressed, Qt::LeftButton);

    // Deleting the button here would destroy it while its own mouse handling is still running.
    ASSERT_FALSE(pressed.isNull()) << "deleted inside its own click";
    EXPECT_TRUE(pressed->parentWidget()->isHidden()) << "its card is retired";
    // The hidden card is deleted later, once the event loop runs.
    QTRY_VERIFY(pressed.isNull());
    QTRY_VERIFY(controller->status.value() == PrinterConnectionStatus::connected);
}

TEST_F(PrinterSettingsModalTest, ThePaperChipsFollowTheWidth)
{
    PrinterSettingsModal dialog;
    // The click goes through to the controller, and the chips follow the controller's width: of
    // the four, just the 58 chip ends up checked.
    QTest::mouseClick(dialog.findChild<QPushButton *>("paperChip58"), Qt::LeftButton);
    EXPECT_EQ(controller->paperWidthMm.value(), 58);
    for (int mm : {58, 80, 100, 210})
        EXPECT_EQ(dialog.findChild<QPushButton *>(QString("paperChip%1").arg(mm))->isChecked(), mm == 58)
            << mm;

    // No chip stands for 76 mm, so the 58 chip must let go and none may take its place.
    controller->paperWidthMm = 76;
    for (int mm : {58, 80, 100, 210})
        EXPECT_FALSE(dialog.findChild<QPushButton *>(QString("paperChip%1").arg(mm))->isChecked()) << mm;
}

TEST_F(PrinterSettingsModalTest, ConnectsANetworkPrinterFromTheFields)
{
    FakeTcpPrinter printer;
    PrinterSettingsModal dialog;
    // Typed with spaces on both sides; the status line below shows the address without them.
    dialog.findChild<QLineEdit *>("printerIp")->setText(" 127.0.0.1 ");
    dialog.findChild<QLineEdit *>("printerPort")->setText(QString::number(printer.serverPort()));
    QTest::mouseClick(dialog.findChild<QPushButton *>("connectNetworkIp"), Qt::LeftButton);

    QTRY_VERIFY(controller->status.value() == PrinterConnectionStatus::connected);
    EXPECT_EQ(controller->printer.value().device->port, printer.serverPort());
    EXPECT_EQ(dialog.findChild<QLabel *>("printerStatusLine")->text(),
              "Connected: Network Printer (127.0.0.1)");
    // A network printer is never listed among Bluetooth or USB printers.
    for (const QString &card : cardTexts(dialog))
        EXPECT_FALSE(card.contains("127.0.0.1"));
}

TEST_F(PrinterSettingsModalTest, FitsTheWindowAndLabelsTheNetworkFields)
{
    QWidget window;
    window.resize(400, 700);
    // Created after its parent window on the stack, so it is destroyed first; in the other order
    // the window would delete a child that is not on the heap.
    PrinterSettingsModal narrow(&window);
    // A 400 wide window gives a dialog of 372, which leaves 28 free. At 1280 the same margin would
    // give 1252, so the 520 expected below shows an upper limit.
    EXPECT_EQ(narrow.width(), 372);
    // At most 616 of the window's 700, so the card stays inside and taller content has to fit
    // within that.
    EXPECT_LE(narrow.maximumHeight(), 616);
    window.resize(1280, 800);
    // A second dialog is built because the checks are about the size taken from the window at
    // creation.
    PrinterSettingsModal wide(&window);
    EXPECT_EQ(wide.width(), 520);

    for (const auto &[caption, field] :
         {std::pair{"Printer IP Address", "printerIp"}, std::pair{"Port", "printerPort"}}) {
        const QList<QLabel *> labels = wide.findChildren<QLabel *>();
        const auto found = std::find_if(labels.begin(), labels.end(),
                                        [&](const QLabel *label) { return label->text() == caption; });
        ASSERT_NE(found, labels.end()) << caption;
        // The buddy ties the caption to its field, so that assistive tools can name the field.
        EXPECT_EQ((*found)->buddy(), wide.findChild<QLineEdit *>(field)) << caption;
    }
}

// The dialog shown over a desktop-wide window.
struct ShownDialog {
    ShownDialog()
    {
        window.resize(1280, 800);
        dialog = std::make_unique<PrinterSettingsModal>(&window);
        window.show();
        dialog->show();
        // Lets the pending show and layout events run, so that positions and colours read
        // afterwards are the final ones.
        QCoreApplication::processEvents();
    }
    // Must stand before dialog: members are destroyed in reverse order, so the dialog goes while
    // its parent still exists. The other way round, the window would delete its child and the
    // unique_ptr would delete it again.
    QWidget window;
    std::unique_ptr<PrinterSettingsModal> dialog;
};

TEST_F(PrinterSettingsModalTest, TheCurrentTabIsUnderlinedInTheBrandColour)
{
    ShownDialog shown;
    PrinterSettingsModal &dialog = *shown.dialog;
    auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("printerTabs"));
    ASSERT_TRUE(tabs);
    QTabBar *bar = tabs->tabBar();
    // The colour of each tab's lower edge in its middle: the brand colour under the current tab only.
    for (const int current : {0, 2}) {
        SCOPED_TRACE(current);
        tabs->setCurrentIndex(current);
        // Grabbed after each switch, since the underline moves with the current tab. The tab
        // rectangles are used directly as image coordinates, which fits a device pixel ratio of 1.
        const QImage image = bar->grab().toImage();
        for (int index = 0; index < bar->count(); ++index) {
            const QRect tab = bar->tabRect(index);
            // QRect::bottom() is the last row inside the rectangle, so this reads the tab's own
            // lowest pixel at half its width.
            const QColor edge(image.pixel(tab.center().x(), tab.bottom()));
            // Checks both directions: the current tab must have the brand colour there, and each
            // other tab must not.
            EXPECT_EQ(edge == AppTheme::primary, index == current) << index;
        }
    }
}

TEST_F(PrinterSettingsModalTest, TheStatusChipsAndTabsStartUnderTheCaption)
{
    ShownDialog shown;
    PrinterSettingsModal &dialog = *shown.dialog;
    // The widgets may sit in different containers, so their left edges are compared in the
    // dialog's coordinates.
    const auto left = [&](const QWidget *w) { return w->mapTo(&dialog, QPoint(0, 0)).x(); };
    const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
    const auto caption = std::find_if(labels.begin(), labels.end(), [](const QLabel *label) {
        return label->text() == QStringLiteral("Receipt Paper Width:");
    });
    ASSERT_NE(caption, labels.end());
    for (const char *name : {"printerStatusIcon", "paperChip58", "paperChip100", "printerTabs"}) {
        const QWidget *w = dialog.findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_TRUE(w) << name;
        // An exact match in pixels, so an extra margin around one of these rows fails the test.
        EXPECT_EQ(left(w), left(*caption)) << name;
    }
}

TEST_F(PrinterSettingsModalTest, WhileATestPrintRunsTheButtonIsDisabled)
{
    PrinterSettingsModal dialog;
    auto *button = dialog.findChild<QPushButton *>("sendTestReceipt");
    // The flag is set by hand, so the button is checked without sending anything to a printer.
    controller->isTestPrinting = true;
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->text(), "Printing...");
    controller->isTestPrinting = false;
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->text(), "Send Test Receipt");
}

TEST_F(PrinterSettingsModalTest, TheBadgeFollowsTheStatusAndOpensTheDialog)
{
    // The badge shows the application's own texts.
    const OwnTexts texts;
    QWidget window;
    // Owned by the window, which deletes it at the end of the test.
    auto *badge = new PrinterStatusBadge(&window);
    struct Case {
        PrinterConnectionStatus status;
        QString tooltip;
    } cases[] = {{PrinterConnectionStatus::disconnected, "No Printer Connected (Tap to Setup)"},
                 {PrinterConnectionStatus::connecting, "Connecting to Printer..."},
                 {PrinterConnectionStatus::connected, "Printer Connected: Ready"},
                 {PrinterConnectionStatus::error, "Printer Error / Offline"}};
    for (const Case &c : cases) {
        // Every status is assigned directly, and the tooltip must have followed by the next line,
        // without an event loop turn.
        controller->status = c.status;
        EXPECT_EQ(badge->toolTip(), c.tooltip);
    }
    QTest::mouseClick(badge, Qt::LeftButton);
    // The badge opens the dialog through the Navigator, so it is looked for under the Navigator's
    // root and not in this window.
    QTRY_VERIFY(Navigator::instance().root()->findChild<PrinterSettingsModal *>() != nullptr);
    // The Navigator is shared, so a dialog left open would still be there for the next test.
    Navigator::instance().closeDialog();
}

// The dialog is a card over the window: a click on the barrier beside it closes it, a click on the card
// does not; Esc closes it too.
TEST_F(PrinterSettingsModalTest, ATapOutsideTheCardClosesIt)
{
    QWidget *root = Navigator::instance().root();
    root->resize(1280, 800);
    // The root must be shown, since a dialog inside a hidden parent does not become visible.
    root->show();
    for (const bool byEscape : {false, true}) {
        // The dialog is deleted when it closes, and the QPointer makes that visible to the checks
        // below.
        QPointer<PrinterSettingsModal> dialog = PrinterSettingsModal::openOver(root);
        QTRY_VERIFY(dialog->isVisible());
        QWidget *barrier = dialog->parentWidget();
        // The click is handed to the barrier itself, at a point in the barrier's coordinates;
        // geometry() uses the same ones as the barrier is the dialog's parent. The barrier must
        // therefore tell by position that the point lies on the card.
        QTest::mouseClick(barrier, Qt::LeftButton, {}, dialog->geometry().center());
        ASSERT_FALSE(dialog.isNull()) << "a click on the card keeps it open";
        if (byEscape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(5, 5));
        // Closing takes effect through the event loop, so the test waits until the dialog is
        // really gone before asking the Navigator.
        QTRY_VERIFY(dialog.isNull());
        EXPECT_FALSE(Navigator::instance().isDialogOpen());
    }
}

// Each tab and each printer card carries its kind's icon; the scan's report (about the Bluetooth and USB
// lists) is not shown under the network tab, while a network connection's own outcome is.
TEST_F(PrinterSettingsModalTest, IconsOnTabsAndCardsAndTheFooterFollowsTheTab)
{
    PrinterSettingsModal dialog;
    auto *tabs = dialog.findChild<QTabWidget *>("printerTabs");
    for (int tab = 0; tab < tabs->count(); ++tab)
        EXPECT_FALSE(tabs->tabIcon(tab).isNull()) << tabs->tabText(tab).toStdString();
    // The card and footer checks below need the opening scan to be over.
    QTRY_VERIFY(!controller->isScanning.value() && !controller->discoveredPrinters.value().isEmpty());
    QList<QLabel *> icons = dialog.findChildren<QLabel *>("bluetoothPrinterIcon");
    // A refill hides the old cards and deletes them later, so their icons could still be found and
    // raise the count above two.
    icons.removeIf([](const QLabel *icon) { return icon->parentWidget()->isHidden(); }); // retired cards
    EXPECT_EQ(icons.size(), 2);
    for (const QLabel *icon : icons)
        EXPECT_FALSE(icon->pixmap().isNull());

    auto *footer = dialog.findChild<QLabel *>("printerStatusText");
    EXPECT_EQ(footer->text(), "Found 2 printer(s)");
    // Index 2 is the network tab. The controller's text has not changed; the footer hides it
    // because it reports on the scan.
    tabs->setCurrentIndex(2);
    EXPECT_EQ(footer->text(), "");
    controller->statusText =
        QStringLiteral("No printers found. Make sure Bluetooth is ON and printer is paired.");
    EXPECT_EQ(footer->text(), "");
    // A message about the network fields does pass on this tab, so the footer has to tell texts
    // apart and cannot simply stay empty here.
    controller->statusText = QStringLiteral("Port must be between 1 and 65535");
    EXPECT_EQ(footer->text(), "Port must be between 1 and 65535");
    // Back on the first tab, scan messages show again.
    tabs->setCurrentIndex(0);
    controller->statusText = QStringLiteral("Scanning for printers...");
    EXPECT_EQ(footer->text(), "Scanning for printers...");
}

} // namespace
