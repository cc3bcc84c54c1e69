// The review QR poster and its exports: the picture decodes back to the review page, the A5 page, the share
// file in a folder of its own, one export at a time.

#include "review_fixture.h"

#include "app_services/qr_decoder_service.h"
#include "features/admin/review/controller/review_poster_pdf.h"
#include "features/admin/review/view/review_poster.h"
#include "features/admin/review/view/review_qr_card.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "support/await_task.h"
#include "support/widget_test_support.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace
{

// The "Page size" line of pdfinfo's report.
QString pdfPageSize(const QByteArray &pdf)
{
    // pdfinfo is a separate program that reads from a path, so the bytes must be flushed to disk
    // before it starts. The file is removed when the function ends. The tool has to be installed
    // where the test runs.
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    file.write(pdf);
    file.flush();
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {file.fileName()});
    EXPECT_TRUE(pdfinfo.waitForFinished(30000));
    // The multiline option lets ^ and $ match at each line of the report. Without a matching line
    // the capture is empty, and the comparison in the test fails.
    const QRegularExpression line(QStringLiteral("^Page size:\\s*(.*)$"),
                                  QRegularExpression::MultilineOption);
    return line.match(QString::fromUtf8(pdfinfo.readAllStandardOutput())).captured(1).trimmed();
}

} // namespace

class ReviewPosterTest : public ReviewFixture
{
protected:
    // A controller with settings of `fields`, and its QR card on screen.
    void showCard(Json fields = {{"placeId", "ChIJabc"}})
    {
        // Registered so that TearDown can remove it. The settings are applied directly, with no
        // request, and before the card is built, so the card starts from them.
        controller = makeController(true);
        controller->_applySettings(GoogleReviewSettings::fromJson(settingsJson(fields)));
        card = new ReviewQrCard(*controller);
        WidgetTest::showIn(card, 420, 900);
    }
    QImage exportedPicture()
    {
        // A null image when nothing was saved, which keeps last() from being called on an empty
        // list.
        return saveDialog->saved.isEmpty() ? QImage()
                                           : QImage::fromData(saveDialog->saved.last().second, "PNG");
    }
    void TearDown() override
    {
        // The card was built on a reference to the controller, so it goes before the base class
        // removes the controller. Deleting a null card does nothing.
        delete card;
        ReviewFixture::TearDown();
    }

    GoogleReviewController *controller = nullptr;
    ReviewQrCard *card = nullptr;
};

TEST_F(ReviewPosterTest, DownloadedPosterDecodesToTheReviewPage)
{
    showCard();
    await(controller->downloadQr());
    ASSERT_EQ(saveDialog->saved.size(), 1);
    // The number is the fixed clock of the fixture.
    EXPECT_EQ(saveDialog->saved[0].first, "Google_Review_QR_1765791000123.png");
    const QImage picture = exportedPicture();
    EXPECT_EQ(picture.size(), card->poster()->size()); // one pixel per logical pixel
    EXPECT_EQ(picture.width(), ReviewPoster::kWidth);
    EXPECT_EQ(QrDecoderServiceImpl::decode(picture), kReviewPage);
    EXPECT_TRUE(feedback->messages.isEmpty());
    EXPECT_FALSE(controller->isBusy.value());
}

TEST_F(ReviewPosterTest, StarsAreFiveFilledGoldIconsInARow)
{
    showCard();
    const QList<IconView *> stars =
        WidgetTest::named(card, QStringLiteral("posterStars"))->findChildren<IconView *>();
    ASSERT_EQ(stars.size(), 5);
    for (const IconView *star : stars) {
        EXPECT_EQ(star->icon(), AppIcon::star);
        EXPECT_EQ(star->colour(), AppTheme::starGold);
        EXPECT_EQ(star->size(), QSize(24, 24));
        // An equal height for all five shows that the row did not wrap.
        EXPECT_EQ(star->y(), stars.first()->y());
    }
}

TEST_F(ReviewPosterTest, SwitchedOffQrStillExportsBelowTheNotice)
{
    showCard({{"placeId", "ChIJabc"}, {"isEnabled", false}});
    EXPECT_TRUE(WidgetTest::named(card, QStringLiteral("grQrDisabled"))->isVisible());
    // A click returns no task to await, so the test polls until the save dialog has been given a
    // file.
    WidgetTest::named<QPushButton>(card, QStringLiteral("grDownload"))->click();
    ASSERT_TRUE(waitUntil([&] { return !saveDialog->saved.isEmpty(); }));
    EXPECT_EQ(QrDecoderServiceImpl::decode(exportedPicture()), kReviewPage);
}

TEST_F(ReviewPosterTest, WithoutReviewPageOrLinkOnlyTheNotSetUpBoxShows)
{
    // Two separate reasons for the box: a place without a review page, and neither place nor link.
    // In the second case the default review page is still set, so it is the missing place and link
    // that count.
    const Json cases[] = {{{"placeId", "ChIJabc"}, {"reviewPageUrl", nullptr}},
                          {{"placeId", nullptr}, {"reviewUrl", nullptr}}};
    for (const Json &fields : cases) {
        SCOPED_TRACE(fields.dump());
        showCard(fields);
        EXPECT_TRUE(WidgetTest::named(card, QStringLiteral("grNotSetUp"))->isVisible());
        EXPECT_FALSE(WidgetTest::named(card, QStringLiteral("grDownload"))->isVisible());
        EXPECT_FALSE(WidgetTest::named(card, QStringLiteral("grQrDisabled"))->isVisible());
        // Nothing on screen to capture: the export fails with its message.
        await(controller->downloadQr());
        EXPECT_TRUE(saveDialog->saved.isEmpty());
        EXPECT_EQ(feedback->messages.last(), "Could not create the QR image");
        EXPECT_FALSE(controller->isBusy.value());
        // Each pass builds its own card and controller, so both are taken down here, the card
        // first. The null keeps TearDown from deleting the card a second time.
        delete card;
        card = nullptr;
        Get::remove<GoogleReviewController>(true);
    }
}

TEST_F(ReviewPosterTest, PosterWithoutRestaurantShowsTheLetterGAndNoName)
{
    SessionState::instance().setCurrentRestaurant(std::nullopt);
    showCard();
    EXPECT_EQ(WidgetTest::named<PosterLogo>(card, QStringLiteral("posterLogo"))->letter(), "G");
    EXPECT_FALSE(WidgetTest::named(card, QStringLiteral("posterName"))->isVisible());
    // Changed while the card is on screen, so the poster has to follow the session. The letter is
    // upper-cased, but the name stays as written.
    SessionState::instance().setCurrentRestaurant(CommonRestaurant::fromJson(Json{{"name", "spice hub"}}));
    EXPECT_EQ(WidgetTest::named<PosterLogo>(card, QStringLiteral("posterLogo"))->letter(), "S");
    EXPECT_EQ(WidgetTest::named<QLabel>(card, QStringLiteral("posterName"))->text(), "spice hub");
}

TEST_F(ReviewPosterTest, LongNamesAreCutToTwoLines)
{
    const QFont font = AppTheme::font(16, QFont::Bold);
    EXPECT_EQ(ReviewPoster::twoLines(QStringLiteral("Cafe Uno"), font, 240), "Cafe Uno");
    // Six repeats of 35 characters are far too long for two lines of 240 pixels. One line break
    // means exactly two lines, and the ellipsis marks the cut.
    const QString shown =
        ReviewPoster::twoLines(QStringLiteral("The Very Long Name Of A Restaurant ").repeated(6), font, 240);
    EXPECT_EQ(shown.count(QLatin1Char('\n')), 1);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("…")));
}

TEST_F(ReviewPosterTest, PressesDuringAnExportDoNothing)
{
    showCard();
    // Keeps the first export waiting in the save dialog, so that the controller stays busy during
    // the other calls.
    saveDialog->held = true;
    // The controller is passed as an argument and not captured: arguments are copied into the
    // coroutine, while captures would die with the temporary lambda as soon as this statement
    // ends.
    auto first = WidgetTest::start([](GoogleReviewController *c) -> QCoro::Task<bool> {
        co_await c->downloadQr();
        co_return true;
    }(controller));
    EXPECT_TRUE(controller->isBusy.value());
    // These three must return at once and leave no trace; if one waited for the first export, the
    // test would hang, as release() comes later.
    await(controller->downloadQr());
    await(controller->printQr());
    await(controller->shareQr());
    EXPECT_EQ(saveDialog->saved.size(), 1);
    EXPECT_TRUE(printDialog->jobs.isEmpty());
    EXPECT_TRUE(shared.isEmpty());
    saveDialog->release();
    ASSERT_TRUE(waitUntil([&] { return first->has_value(); }));
    EXPECT_FALSE(controller->isBusy.value());
    // release() also cleared held, so this save is answered at once.
    await(controller->downloadQr()); // free again
    EXPECT_EQ(saveDialog->saved.size(), 2);
}

TEST_F(ReviewPosterTest, PrintedPageIsA5WithThePosterInsideTheMargins)
{
    showCard();
    await(controller->printQr());
    ASSERT_EQ(printDialog->jobs.size(), 1);
    // The print job carries the same name as the download but without the file ending.
    EXPECT_EQ(printDialog->jobs[0].first, "Google_Review_QR_1765791000123");
    // Qt writes page boxes in whole points: A5's 419.53 by 595.28 become 420 by 595.
    EXPECT_EQ(pdfPageSize(printDialog->jobs[0].second), "420 x 595 pts (A5)");
}

TEST(ReviewPosterPage, PictureIsCentredAndScaledToTheAreaInsideTheMargins)
{
    // The margins are 24 points on each side. The smaller of the two scale factors is used: for
    // 280 by 560 they are 1.327 and 0.977, so the height fills 547.28 and the width becomes
    // 273.64. The rest is split evenly, so x is (419.53 - 273.64) / 2 = 72.945.
    const QSizeF a5(419.53, 595.28); // printable area 371.53 by 547.28 points
    const struct {
        QSizeF image;
        QRectF placed;
    } cases[] = {
        {{280, 560}, {72.945, 24, 273.64, 547.28}},    // tall: fills the height
        {{560, 280}, {24, 204.7575, 371.53, 185.765}}, // wide: fills the width
        {{100, 100}, {24, 111.875, 371.53, 371.53}},   // small: grows to the width
    };
    for (const auto &c : cases) {
        const QRectF placed = ReviewPosterPdf::placement(c.image, a5);
        EXPECT_NEAR(placed.x(), c.placed.x(), 0.01);
        EXPECT_NEAR(placed.y(), c.placed.y(), 0.01);
        EXPECT_NEAR(placed.width(), c.placed.width(), 0.01);
        EXPECT_NEAR(placed.height(), c.placed.height(), 0.01);
    }
}

TEST_F(ReviewPosterTest, SharedFileLivesInAFolderOfItsOwnUntilTheShareEnds)
{
    showCard();
    await(controller->shareQr());
    // Shared twice to compare the paths: both files bear the same name, so just the folders can
    // keep them apart.
    await(controller->shareQr());
    ASSERT_EQ(shared.size(), 2);
    for (const SharedFile &file : shared) {
        EXPECT_EQ(QFileInfo(file.path).fileName(), "google_review_qr.png");
        // The file must not lie directly in the common temporary folder.
        EXPECT_NE(QFileInfo(file.path).absolutePath(), QDir(QDir::tempPath()).absolutePath());
        // Decoded from the bytes kept during the share, because the file itself no longer exists.
        EXPECT_EQ(QrDecoderServiceImpl::decode(QImage::fromData(file.bytes, "PNG")), kReviewPage);
        EXPECT_EQ(file.text, "Review us on Google: " + kReviewPage);
        EXPECT_FALSE(QFile::exists(file.path));
    }
    EXPECT_NE(shared[0].path, shared[1].path);
}

TEST_F(ReviewPosterTest, CopyLinkPutsTheReviewPageOnTheClipboard)
{
    showCard();
    WidgetTest::named<QPushButton>(card, QStringLiteral("grCopyLink"))->click();
    ASSERT_TRUE(waitUntil([&] { return !feedback->messages.isEmpty(); }));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), kReviewPage);
    EXPECT_EQ(feedback->messages, QStringList{"Link copied"});

    // A marker text, so that an unchanged clipboard can be told from one overwritten with the same
    // link.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    controller->_applySettings(GoogleReviewSettings::fromJson(settingsJson({{"reviewPageUrl", nullptr}})));
    await(controller->copyReviewPageLink());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    // Still the one message from the first copy: without a review page, copying neither touches
    // the clipboard nor reports anything.
    EXPECT_EQ(feedback->messages.size(), 1);
}
