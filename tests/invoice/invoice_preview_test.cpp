// The invoice preview screen: its layouts by window width, the live receipt's width, the paper size chips
// and the two edit dialogs, driven with QTest.

#include "invoice_view_fixture.h"

#include "app_services/printer_controller.h"
#include "features/admin/invoice/view/admin_invoice_preview_screen.h"
#include "features/admin/invoice/view/invoice_instant_preview.h"
#include "features/admin/invoice/view/invoice_paper_size_selector.h"
#include "gui/frame/common_page_header.h"
#include "gui/theme/app_theme.h"
#include "platform/date_time_pickers.h"
#include "platform/page_routes.h"
#include "services/storage_service/storage_service.h"
#include "shell/app_routes.h"
#include "shell/my_app.h"
#include "support/wait_until.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

using WidgetTest::named;

// Answers the pickers with what the test set; none is a cancel.
class ScriptedPickers : public DateTimePickers
{
public:
    // Notes the suggested date and the earliest allowed one, then answers without opening a
    // picker. The latest date is not noted, so a test does not depend on it.
    QCoro::Task<std::optional<QDate>> pickDate(QDate initial, QDate first, QDate) override
    {
        asked << initial << first;
        co_return date;
    }
    // Does not note its argument; the tests look only at the time that results.
    QCoro::Task<std::optional<QTime>> pickTime(QTime) override { co_return time; }

    std::optional<QDate> date;
    std::optional<QTime> time;
    // Two entries for each call of the date picker: the suggested date, then the earliest one.
    QList<QDate> asked;
};

// Prepares the preview screen with a scripted printer width, scripted pickers and a stubbed PDF,
// so the tests need no native dialog and no real document.
class InvoicePreviewTest : public InvoiceViewFixture
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the controller used further down belongs to it.
        InvoiceViewFixture::SetUp();
        goOffline(); // edits are queued, never sent
        // Removed before the printer controller is created, so a paper width saved by another test
        // cannot become its starting value.
        StorageService().remove(PrinterController::savedPaperWidthKey);
        printer = Get::put(new PrinterController, true);
        pickers = new ScriptedPickers;
        // Registered under the interface type, so a lookup of DateTimePickers finds the scripted
        // one. The typed pointer is kept for setting the answers.
        Get::put<DateTimePickers>(pickers, true);
        // Replaces the PDF generation by a few fixed bytes, so showing an invoice does not render
        // a document.
        controller->invoiceOutputs.generatePdf = [](AdminInvoiceController::Invoice,
                                                    double) -> QCoro::Task<QByteArray> {
            co_return QByteArray("%PDF");
        };
    }

    // Sizes the window before the screen is built, so its first layout already fits the width. A
    // null invoice gives a response without one, which is the empty state.
    AdminInvoicePreviewScreen *open(int windowWidth, std::shared_ptr<AdminInvoiceController::Invoice> invoice)
    {
        WidgetTest::windowOfWidth(windowWidth);
        CreateInvoicesResponse response;
        if (invoice)
            response.invoice = *invoice;
        screen = new AdminInvoicePreviewScreen(response, controller->previewLinks());
        WidgetTest::showIn(screen, windowWidth);
        return screen;
    }

    PrinterController *printer = nullptr;
    ScriptedPickers *pickers = nullptr;
    AdminInvoicePreviewScreen *screen = nullptr;
};

TEST(InvoicePreviewWidth, FollowsThePaperWithinItsBounds)
{
    // The width is 4.25 pixels per millimetre, kept between 220 and 480: 58 mm gives 246.5, 210 mm
    // would give 892.5 and is cut to 480, and 40 mm would give 170 and is raised to 220.
    for (const auto &[paperMm, pixels] :
         {std::pair{58.0, 246.5}, std::pair{80.0, 340.0}, std::pair{100.0, 425.0}, std::pair{210.0, 480.0},
          std::pair{40.0, 220.0}})
        EXPECT_DOUBLE_EQ(InvoiceInstantPreview::previewWidth(paperMm), pixels) << paperMm;
}

// Opens the preview by its route twice: first while a form's controller is registered, then
// without one.
TEST_F(InvoicePreviewTest, RouteShowsTheInvoiceWithTheOpenFormsControllerOrItsOwn)
{
    for (const RouteDefinition &route : appRoutes())
        Navigator::instance().addRoute(route);
    // A plain page underneath gives the two steps back somewhere to return to.
    Navigator::instance().addRoute({QStringLiteral("/below"), [] { return new QWidget; }, {}});
    Navigator::instance().to(QStringLiteral("/below"));
    CreateInvoicesResponse response;
    response.invoice = *invoiceWithId(QString::fromLatin1(kServerId));
    const QVariant argument = QVariant::fromValue(response);

    auto *page = qobject_cast<AdminInvoicePreviewScreen *>(
        Navigator::instance().to(PageRoutes::invoicePreview, argument));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->invoice()->id, QString::fromLatin1(kServerId));
    // The route must use the registered controller and not replace it, since the open form still
    // works with it.
    EXPECT_EQ(Get::find<AdminInvoiceController>(), controller);
    Navigator::instance().back();

    // Takes the form's controller away, so the second visit has to bring its own.
    Get::remove<AdminInvoiceController>(true);
    Navigator::instance().to(PageRoutes::invoicePreview, argument);
    EXPECT_TRUE(Get::isRegistered<AdminInvoiceController>());
    Navigator::instance().back();
    // A controller made for the preview goes away with it, so none stays registered after leaving.
    EXPECT_FALSE(Get::isRegistered<AdminInvoiceController>());
}

// Fixes both limits at their edges: the side panel starts at 901 pixels, and the Share tile is
// gone from 1024.
TEST_F(InvoicePreviewTest, LayoutFollowsTheWindowWidth)
{
    struct Case {
        int width;
        bool sidePanel;
        bool share;
        bool download;
    };
    // 900 and 901 are the two sides of the first limit. Share is there in both layouts below 1024,
    // while Download appears only together with the side panel.
    for (const Case &c : {Case{900, false, true, false}, Case{901, true, true, true},
                          Case{950, true, true, true}, Case{1024, true, false, true}}) {
        open(c.width, invoiceWithId(QString::fromLatin1(kServerId)));
        EXPECT_EQ(screen->findChild<QWidget *>("invoiceActionPanel") != nullptr, c.sidePanel) << c.width;
        EXPECT_EQ(screen->findChild<QWidget *>("invoiceCompactActions") != nullptr, !c.sidePanel) << c.width;
        EXPECT_EQ(screen->findChild<QWidget *>("invoiceActionShare") != nullptr, c.share) << c.width;
        EXPECT_EQ(screen->findChild<QWidget *>("invoiceActionDownload") != nullptr, c.download) << c.width;
        // Each width builds a new screen, so the old one is deleted before the next is opened.
        delete screen;
    }
}

// The window resized across 1024 and 900 pixels: frame, side panel and Share tile follow without reopening.
TEST_F(InvoicePreviewTest, ResizingAcrossTheBreakpointsSwitchesTheLayout)
{
    open(1280, invoiceWithId(QString::fromLatin1(kServerId)));
    struct Step {
        int width;
        bool desktopFrame;
        bool sidePanel;
        bool share;
    };
    // The steps go down and up and also jump over both limits at once, from 1024 to 700, so a
    // layout must be both built and taken down. 1023 and 1024 are the two sides of the upper
    // limit.
    for (const Step &s :
         {Step{950, false, true, true}, Step{800, false, false, true}, Step{1023, false, true, true},
          Step{1024, true, true, false}, Step{700, false, false, true}}) {
        SCOPED_TRACE(s.width);
        // Shows the same screen at the new width; nothing is opened again.
        WidgetTest::showIn(screen, s.width);
        // The page header is present only in the desktop frame, so finding it tells which frame is
        // in use.
        EXPECT_EQ(screen->findChild<CommonPageHeader *>() != nullptr, s.desktopFrame);
        EXPECT_EQ(screen->findChild<QWidget *>("invoiceActionPanel") != nullptr, s.sidePanel);
        EXPECT_EQ(screen->findChild<QWidget *>("invoiceCompactActions") != nullptr, !s.sidePanel);
        EXPECT_EQ(screen->findChild<QWidget *>("invoiceActionShare") != nullptr, s.share);
        // The receipt has to be there after every switch, whichever frame holds it.
        EXPECT_NE(screen->findChild<InvoiceInstantPreview *>(), nullptr);
    }
}

TEST_F(InvoicePreviewTest, ReceiptWidthFollowsThePaperChips)
{
    // 75 mm has no chip of its own, so the screen has to open with the "Other" chip selected and
    // the size in its label.
    printer->setPaperWidth(75);
    open(1200, invoiceWithId(QString::fromLatin1(kServerId)));
    auto chips = screen->findChildren<SizeChip *>();
    // The pointer is used again after the click, so the chips must be updated in place and not
    // rebuilt.
    auto *other = named<SizeChip>(screen, "paperSizeChipOther");
    EXPECT_TRUE(other->isSelected());
    EXPECT_EQ(other->label(), QStringLiteral("Other (75mm)"));
    // Goes through all chips to show that exactly one is selected.
    for (SizeChip *chip : chips)
        EXPECT_EQ(chip->isSelected(), chip == other) << chip->objectName().toStdString();
    EXPECT_EQ(named(screen, "invoiceReceiptCard")->width(), 318); // 75 × 4.25, whole pixels

    QTest::mouseClick(named(screen, "paperSizeChip80"), Qt::LeftButton);

    // The click changes the printer's own width, and the chips and the receipt card follow it: 80
    // × 4.25 = 340 pixels.
    EXPECT_EQ(printer->paperWidthMm.value(), 80);
    EXPECT_TRUE(named<SizeChip>(screen, "paperSizeChip80")->isSelected());
    EXPECT_EQ(named<SizeChip>(screen, "paperSizeChip80")->label(), QStringLiteral("3\" (80mm)"));
    EXPECT_EQ(other->label(), QStringLiteral("Other"));
    EXPECT_FALSE(other->isSelected());
    EXPECT_EQ(named(screen, "invoiceReceiptCard")->width(), 340);
}

TEST_F(InvoicePreviewTest, NoInvoiceShowsItsPlaceAndOpensNoCustomerDialog)
{
    open(1200, nullptr);
    EXPECT_EQ(named<QLabel>(screen, "invoicePreviewEmpty")->text(),
              trKey(QStringLiteral("noInvoiceFoundTitle")));

    // The button is still there without an invoice, but there is no customer to edit, so the click
    // must open nothing.
    QTest::mouseClick(named(screen, "invoiceActionCustomer"), Qt::LeftButton);

    EXPECT_FALSE(Navigator::instance().isDialogOpen());
}

// The dialog shows the walk-in name the invoice holds, so a save that changes nothing sends it back; a
// name cleared on purpose is sent empty and kept as "POS" here.
TEST_F(InvoicePreviewTest, CustomerDialogShowsAndSavesTheNameTheInvoiceHolds)
{
    auto invoice = invoiceWithId(QStringLiteral("dev-1700000000000-ab12"));
    invoice->user->name = QStringLiteral("POS");
    open(1200, invoice);

    // The cases build on each other: the first save leaves "POS" in the invoice, and the second
    // dialog has to show that name before it is cleared.
    const struct {
        const char *typed; // nullptr: left as shown
        const char *sent;
    } cases[] = {{nullptr, "POS"}, {"", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sent);
        // Emptied before each save, so the wait below ends on this save's message and not on an
        // earlier one.
        feedback->messages.clear();
        QTest::mouseClick(named(screen, "invoiceActionCustomer"), Qt::LeftButton);
        QWidget *dialog = Navigator::instance().topDialog()->content();
        auto *name = named<QLineEdit>(dialog, "editCustomerName");
        EXPECT_EQ(name->text(), QStringLiteral("POS"));
        EXPECT_EQ(named<QLineEdit>(dialog, "editCustomerMobile")->text(), QStringLiteral("9800000001"));
        EXPECT_EQ(named<QPushButton>(dialog, "editCustomerDate")->text(),
                  QStringLiteral("Date: 01-05-2024 10:00 AM"));
        if (c.typed)
            name->setText(QString::fromUtf8(c.typed));
        QTest::mouseClick(named(dialog, "editCustomerSave"), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !feedback->messages.isEmpty(); }));

        EXPECT_FALSE(Navigator::instance().isDialogOpen());
        EXPECT_EQ(screen->invoice()->user->name, QStringLiteral("POS"));
        // Being offline, the save leaves a queued record. The last one belongs to this case, and
        // its body shows what would be sent.
        ASSERT_FALSE(invoiceRecords().isEmpty());
        EXPECT_EQ(invoiceRecords().last()["payload"]["body"]["user"]["name"], c.sent);
    }
}

// "Update Customer Info" opens a card of its own: its body is painted in the dialog colour (the receipt does
// not show through), and under the application's white button text its Cancel and Save still read.
TEST_F(InvoicePreviewTest, CustomerDialogIsACardWithReadableButtons)
{
    // The palette belongs to the whole application, so it is kept here and put back once the
    // dialog has been drawn.
    const QPalette before = QApplication::palette();
    MyApp::applyTheme();
    open(1200, invoiceWithId(QStringLiteral("dev-1700000000000-ab12")));
    QTest::mouseClick(named(screen, "invoiceActionCustomer"), Qt::LeftButton);
    ASSERT_TRUE(Navigator::instance().isDialogOpen());
    QWidget *dialog = Navigator::instance().topDialog()->content();
    // The dialog is captured as an image while the theme is active; the checks below read that
    // image and no longer depend on the palette.
    const QImage card = dialog->grab().toImage();
    QApplication::setPalette(before);

    // Two points near the left and right edges at half height, 8 pixels in, where the card's own
    // background shows.
    for (const QPoint at : {QPoint(8, card.height() / 2), QPoint(card.width() - 8, card.height() / 2)})
        EXPECT_EQ(card.pixelColor(at).rgba(), AppTheme::dialogBackground.rgba()) << at.x();
    for (const char *name : {"editCustomerCancel", "editCustomerSave"}) {
        auto *button = named<QPushButton>(dialog, name);
        const QRect box = button->geometry();
        int textPixels = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c = card.pixelColor(x, y);
                // A point 4 pixels from the left edge at half height serves as the button's fill
                // colour, which the other pixels are compared with.
                const QColor fill = card.pixelColor(box.left() + 4, box.center().y());
                // Adds 1 for each pixel whose lightness is more than 80 of 255 away from the fill.
                // White text on a white button would count nearly none, and the button needs more
                // than 20.
                textPixels += std::abs(c.lightness() - fill.lightness()) > 80;
            }
        EXPECT_GT(textPixels, 20) << name << " shows its text against its fill";
    }
}

// Cancelling the date changes nothing, while cancelling only the time still takes the new date.
TEST_F(InvoicePreviewTest, DatePickersKeepTheOldTimeOrChangeNothing)
{
    auto invoice = invoiceWithId(QString::fromLatin1(kServerId));
    open(1200, invoice);

    pickers->date = std::nullopt; // cancelled
    screen->_showEditDateDialog();
    // Gives a wrong change time to happen before the old date is checked.
    QTest::qWait(20);
    EXPECT_EQ(*screen->invoice()->createdAt, QDateTime(QDate(2024, 5, 1), QTime(10, 0)));
    // The picker starts at the invoice's own date and goes back to the first day of 2020.
    EXPECT_EQ(pickers->asked, (QList<QDate>{QDate(2024, 5, 1), QDate(2020, 1, 1)}));

    pickers->date = QDate(2024, 6, 9);
    pickers->time = std::nullopt; // the time picker cancelled
    screen->_showEditDateDialog();
    // The edit goes on after the call has returned, so the test waits for its message before
    // reading the result.
    ASSERT_TRUE(waitUntil([&] { return !feedback->messages.isEmpty(); }));

    EXPECT_EQ(*screen->invoice()->createdAt, QDateTime(QDate(2024, 6, 9), QTime(10, 0)));
    // The controller's date has to move with the invoice on the screen; both have the new day and
    // the old 10:00.
    EXPECT_EQ(controller->invoiceDate(), QDateTime(QDate(2024, 6, 9), QTime(10, 0)));
}

} // namespace
