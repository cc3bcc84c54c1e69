// The receipt logo: the picture pipeline on small synthetic images, and the download that prepares, keeps and
// reads back the logo.

#include "print_doubles.h"
#include "support/await_task.h"
#include "support/loopback_server.h"

#include "app_services/invoice_print_service.h"
#include "app_services/printer_controller.h"
#include "platform/get.h"
#include "services/storage_service/storage_service.h"

#include <QBuffer>
#include <QPainter>
#include <gtest/gtest.h>

namespace
{

// The format has an alpha channel, so a transparent background stays transparent until the logo
// code handles it.
QImage canvas(QSize size, QColor background)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(background);
    return image;
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The canvases are black all over, so trimming removes nothing and the sizes show scaling alone.
// On 80 mm the width limit of 220 turns 600x200 into 220x73, while the height limit of 110 turns
// 100x400 into 28x110. 100x50 already fits and keeps its size, and an unknown width (NaN) gives
// the same result as 80.
TEST(ReceiptLogoPicture, FitsIntoTheBoxOfThePaperWithoutEnlarging)
{
    struct Case {
        QSize source;
        double paperWidthMm;
        QSize fitted;
    } cases[] = {
        {{600, 200}, 80, {220, 73}}, {{600, 200}, 58, {160, 53}},      {{100, 50}, 80, {100, 50}},
        {{100, 400}, 80, {28, 110}}, {{600, 200}, qQNaN(), {220, 73}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.paperWidthMm);
        EXPECT_EQ(InvoicePrintService::_prepareLogo(canvas(c.source, Qt::black), c.paperWidthMm).size(),
                  c.fitted);
    }
}

TEST(ReceiptLogoPicture, TrimsTheEmptyBorderAndThresholdsOnWhite)
{
    QImage image = canvas({300, 300}, Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(QRect(100, 120, 40, 20), QColor(200, 0, 0));     // dark red: luminance 60, black
    painter.fillRect(QRect(140, 120, 20, 20), QColor(250, 250, 200)); // light: luminance 243, white
    painter.fillRect(QRect(10, 10, 5, 5), QColor(0, 0, 0, 20));       // almost transparent: not ink
    painter.end();

    const QImage logo = InvoicePrintService::_prepareLogo(image, 80);

    // The two rectangles span x 100 to 159 and y 120 to 139, hence 60x20. The light one counts
    // towards the box although it prints white; had the faint square at 10,10 counted too, the
    // size would be 150x130.
    EXPECT_EQ(logo.size(), QSize(60, 20));
    EXPECT_EQ(logo.pixel(0, 0), qRgb(0, 0, 0));
    // Column 45 lies in the light rectangle, which starts at column 40 of the trimmed picture.
    EXPECT_EQ(logo.pixel(45, 10), qRgb(255, 255, 255));
    EXPECT_FALSE(logo.hasAlphaChannel());
}

// With no ink there is no box to trim to, so the full size must survive, and transparent pixels
// must come out white, not black.
TEST(ReceiptLogoPicture, AnImageWithoutInkStaysWholeAndWhite)
{
    for (QColor background : {QColor(Qt::white), QColor(Qt::transparent)}) {
        const QImage logo = InvoicePrintService::_prepareLogo(canvas({50, 30}, background), 80);
        EXPECT_EQ(logo.size(), QSize(50, 30));
        EXPECT_EQ(logo.pixel(25, 15), qRgb(255, 255, 255));
    }
}

// The logo cache is static and the storage keys outlast a reset of it, so both are cleared before
// each test; otherwise a logo kept by one test would spare the next its download.
class ReceiptLogoDownload : public testing::Test
{
protected:
    void SetUp() override
    {
        InvoicePrintService::_resetLogoCache();
        for (const char *key : {"saved_thermal_logo_url", "saved_thermal_logo_b64",
                                "saved_thermal_logo_paper_width", "saved_thermal_logo_png_b64",
                                PrinterController::savedPrinterKey, PrinterController::savedPaperWidthKey})
            storage.remove(key);
        Get::put<BluetoothPrinterChannel>(new FakeBluetoothChannel);
        controller = Get::put(new PrinterController, true);
    }
    void TearDown() override { InvoicePrintService::_resetLogoCache(); }

    QString logoUrl() const { return server.baseUrl() + "/uploads/logo.png"; }

    LoopbackServer server;
    StorageService storage;
    PrinterController *controller = nullptr;
};

TEST_F(ReceiptLogoDownload, PreparesKeepsAndReadsBackTheLogo)
{
    server.reply("GET", "/uploads/logo.png",
                 {200, png(canvas({600, 200}, Qt::black)), {{"Content-Type", "image/png"}}});
    // The counter is shared by the whole process and may not start at 0, so the test checks its
    // increase.
    const int version = InvoicePrintService::logoVersion().value();

    await(InvoicePrintService::preloadLogo(logoUrl()));

    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_FALSE(server.requests()[0].hasHeader("authorization"));
    EXPECT_EQ(InvoicePrintService::logoVersion().value(), version + 1);
    // The expected bytes contain zeros, so their length of 8 is passed explicitly; a plain literal
    // would end at the first zero. The last two are the column count, low byte first: 0xdc is 220.
    const QByteArray raster = InvoicePrintService::_logoRaster();
    // centred, line spacing 0, then a band of 220 columns
    EXPECT_TRUE(raster.contains(QByteArray("\x1b\x33\x00\x1b*\x21\xdc\x00", 8)));
    // ESC 2 puts the line spacing back to the printer's default, so the text after the logo is not
    // printed with spacing 0.
    EXPECT_TRUE(raster.endsWith("\x1b\x32"));
    EXPECT_EQ(InvoicePrintService::_logoPngWidth(), 220);
    EXPECT_EQ(QByteArray::fromBase64(
                  QByteArray::fromStdString(storage.read("saved_thermal_logo_b64").get<std::string>())),
              raster);
    EXPECT_EQ(storage.read("saved_thermal_logo_paper_width"), Json(80.0));

    // Nothing changed: no second download. A new process reads the kept logo back.
    await(InvoicePrintService::preloadLogo(logoUrl()));
    EXPECT_EQ(server.requests().size(), 1);
    // Only the copy in memory is dropped here; the stored one remains, and the next call has to
    // restore both raster and width from it.
    InvoicePrintService::_resetLogoCache();
    InvoicePrintService::_ensureLogoLoaded();
    EXPECT_EQ(InvoicePrintService::_logoRaster(), raster);
    EXPECT_EQ(InvoicePrintService::_logoPngWidth(), 220);

    // A narrower paper prepares it anew at the smaller size.
    controller->setPaperWidth(58);
    // The address is the same, but the logo was stored for width 80, so 58 no longer matches and a
    // second request follows.
    await(InvoicePrintService::preloadLogo(logoUrl()));
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_EQ(InvoicePrintService::_logoPngWidth(), 160);
}

// The cases share one fixture and run in turn, so a logo wrongly kept by one would also show in
// those after it. The 404 reply carries a valid PNG, which means the status alone has to rule it
// out.
TEST_F(ReceiptLogoDownload, AFailedOrUndecodableDownloadKeepsWhatWasThere)
{
    struct Case {
        const char *what;
        ScriptedReply reply;
    } cases[] = {
        {"not found", {404, png(canvas({10, 10}, Qt::black))}},
        {"not an image", {200, "<html>no</html>"}},
        {"empty", {200, ""}},
        {"over 2 MiB", {200, QByteArray(3 * 1024 * 1024, 'x')}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server.clearScripts();
        server.reply("GET", "/uploads/logo.png", c.reply);
        await(InvoicePrintService::preloadLogo(logoUrl(), true));
        EXPECT_TRUE(InvoicePrintService::_logoRaster().isEmpty());
        EXPECT_TRUE(storage.read("saved_thermal_logo_b64").is_null());
    }
}

// A missing address and one of blanks only are treated alike. Both tasks are awaited first, so a
// late request could not slip past the check.
TEST_F(ReceiptLogoDownload, WithoutALogoAddressNothingIsFetched)
{
    await(InvoicePrintService::preloadLogo());
    await(InvoicePrintService::preloadLogo(QString("  ")));
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
