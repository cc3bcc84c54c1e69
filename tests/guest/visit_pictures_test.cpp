// The visit's payment QR image and restaurant logo are downloaded once the table information arrives; the
// payment QR dialog and the logo of the invoice preview then show them without a second request, and pictures
// that cannot be downloaded leave the guest undisturbed.

#include "guest_visit_fixture.h"

#include "app_services/qr_decoder_service.h"
#include "app_services/restaurant_logo.h"
#include "features/tunzo_user/view/restaurant_payment_qr_dialog.h"
#include "gui/kit/remote_picture.h"
#include "services/network/image_download_cache.h"
#include "support/fake_backend.h"
#include "support/png_bytes.h"
#include "support/wait_until.h"

#include <QPixmapCache>
#include <gtest/gtest.h>

namespace
{

const QString kQrPath = QStringLiteral("/uploads/payment-settings/qr.png");
const QString kLogoPath = QStringLiteral("/uploads/logo.png");

class VisitPicturesTest : public GuestVisitFixture
{
protected:
    void SetUp() override
    {
        GuestVisitFixture::SetUp();
        // The stored image paths of the table information resolve against the loopback backend.
        qputenv("TUNZO_API_BASE_URL", server.baseUrl().toUtf8());
        ImageDownloadCache::shared().clear();
        QPixmapCache::clear();
        server.reply("GET", QStringLiteral("/api/user/qr-info/") + kPayload, jsonReply(200, tableInfo("r1")));
    }

    void TearDown() override
    {
        qunsetenv("TUNZO_API_BASE_URL");
        ImageDownloadCache::shared().clear();
        GuestVisitFixture::TearDown();
    }

    void servePicture(const QString &path, QColor colour)
    {
        server.reply("GET", path,
                     {200, pngBytes(colour, {12, 12}), {{"Content-Type", "image/png"}}, 0, false});
    }

    bool kept(const QString &path)
    {
        return ImageDownloadCache::shared().kept(QUrl(server.baseUrl() + path)).has_value();
    }
    int requestsTo(const QString &path) const { return server.requestsTo(path).size(); }
};

TEST_F(VisitPicturesTest, PrecachedOnceAndShownWithoutASecondRequest)
{
    servePicture(kQrPath, Qt::darkGreen);
    servePicture(kLogoPath, Qt::darkYellow);
    makeVisit();
    await(visit->getQrResponse());
    ASSERT_TRUE(waitUntil([&] { return kept(kQrPath) && kept(kLogoPath); }));
    QTest::qWait(20); // the second precache, one turn of the event loop later, finds them kept
    EXPECT_EQ(requestsTo(kQrPath), 1);
    EXPECT_EQ(requestsTo(kLogoPath), 1);

    RestaurantPaymentQrDialog dialog(&visit->visit(), {});
    auto *stored = dialog.findChild<RemotePicture *>(QStringLiteral("qrDialogStoredImage"));
    ASSERT_TRUE(stored);
    const QList<RemotePicture *> pictures = dialog.findChildren<RemotePicture *>();
    ASSERT_EQ(pictures.size(), 2) << "the stored QR and the logo";
    ASSERT_TRUE(waitUntil([&] {
        return std::all_of(pictures.begin(), pictures.end(),
                           [](RemotePicture *p) { return p->state() == RemotePicture::State::shown; });
    }));
    EXPECT_EQ(stored->address(), server.baseUrl() + kQrPath);
    EXPECT_TRUE(await(RestaurantLogo::load(visit->restaurantLogoUrl())).has_value()) << "the invoice's logo";
    EXPECT_EQ(requestsTo(kQrPath), 1);
    EXPECT_EQ(requestsTo(kLogoPath), 1);
}

// Pictures that are missing on the backend: nothing is kept, the guest sees no message, and the dialog falls
// back to the QR generated from the UPI identifier.
TEST_F(VisitPicturesTest, MissingPicturesStayQuiet)
{
    server.reply("GET", kQrPath, jsonReply(404, R"({"message":"Not found"})"));
    server.reply("GET", kLogoPath, jsonReply(404, R"({"message":"Not found"})"));
    makeVisit();
    await(visit->getQrResponse());
    ASSERT_TRUE(waitUntil([&] { return requestsTo(kQrPath) >= 1 && requestsTo(kLogoPath) >= 1; }));
    QTest::qWait(50);
    EXPECT_FALSE(kept(kQrPath));
    EXPECT_FALSE(kept(kLogoPath));
    EXPECT_TRUE(feedback->messages.isEmpty()) << feedback->messages.join(u'\n').toStdString();

    RestaurantPaymentQrDialog dialog(&visit->visit(), {});
    auto *stored = dialog.findChild<RemotePicture *>(QStringLiteral("qrDialogStoredImage"));
    ASSERT_TRUE(stored);
    EXPECT_TRUE(waitUntil([&] { return stored->state() == RemotePicture::State::failed; }));
    EXPECT_TRUE(feedback->messages.isEmpty());
}

// The demo backend's table names a logo and a stored UPI QR that it serves: the visit downloads each once,
// and the QR carries the demo's UPI link.
TEST_F(VisitPicturesTest, DemoBackendTableHasPicturesToPrecache)
{
    FakeBackend backend;
    if (!backend.start())
        GTEST_SKIP() << "the fake backend did not start";
    qputenv("TUNZO_API_BASE_URL", backend.baseUrl().toUtf8());
    std::unique_ptr<HttpClient> demoClient = makeClient(backend.baseUrl());
    ApiService demoApi(*demoClient);
    UserOrderController::Options options;
    options.api = &demoApi;
    options.tablePayload = QStringLiteral("665f00000000000000000201");
    options.followApplicationState = false;
    options.loadWhenReady = false;
    options.showUnavailable = [](const QString &) {};
    visit = Get::put(new UserOrderController(options), true);
    await(visit->getQrResponse());

    ImageDownloadCache &cache = ImageDownloadCache::shared();
    const QUrl qr(visit->paymentQrImageUrl());
    const QUrl logo(visit->restaurantLogoUrl());
    EXPECT_EQ(qr.toString(), backend.baseUrl() + QStringLiteral("/uploads/payment-settings/demo_upi_qr.png"));
    ASSERT_TRUE(waitUntil([&] { return cache.kept(qr) && cache.kept(logo); }));
    QTest::qWait(20);
    EXPECT_EQ(backend.requests(QStringLiteral("GET"), QStringLiteral("/uploads/")).size(), 2u);
    EXPECT_EQ(QrDecoderServiceImpl::decode(QImage::fromData(*cache.kept(qr))),
              QStringLiteral("upi://pay?pa=demobistro@upi&pn=Demo%20Bistro&cu=INR"));
    EXPECT_FALSE(QImage::fromData(*cache.kept(logo)).isNull());

    Get::remove<UserOrderController>(true);
    visit = nullptr;
    demoClient.reset();
    QTest::qWait(50);
}

} // namespace
