// The picture downloads below the widgets: a precached address is fetched once and later asked for without a
// request, a download that runs is joined, failures end quietly with nothing kept, refused schemes are never
// fetched, and the kept bytes stay within their bound, least recently used out first.

#include "platform/guarded_zone.h"
#include "services/network/image_download_cache.h"
#include "support/await_task.h"
#include "support/network_fixture.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

namespace
{

class ImageDownloadCacheTest : public NetworkFixture
{
protected:
    QUrl at(const QString &path) const { return QUrl(server.baseUrl() + path); }

    void serve(const QString &path, QByteArray body, int delayMs = 0)
    {
        server.reply("GET", path, {200, std::move(body), {{"Content-Type", "image/png"}}, delayMs, false});
    }

    int requestsTo(const QString &path) const { return server.requestsTo(path).size(); }
};

// Precached twice while a display asks for it: one request; afterwards the bytes come without one.
TEST_F(ImageDownloadCacheTest, PrecacheFetchesOnceAndServesLaterDisplays)
{
    ImageDownloadCache cache;
    const QString path = QStringLiteral("/uploads/payment-settings/qr.png");
    serve(path, QByteArrayLiteral("qr-bytes"), 100);
    GuardedZone::spawn(cache.precache(at(path)));
    GuardedZone::spawn(cache.precache(at(path)));
    EXPECT_EQ(await(cache.bytes(at(path))), QByteArrayLiteral("qr-bytes")) << "joins the running download";
    ASSERT_TRUE(waitUntil([&] { return cache.kept(at(path)).has_value(); }));

    server.reply("GET", path, jsonReply(500, "{}"));
    EXPECT_EQ(await(cache.bytes(at(path))), QByteArrayLiteral("qr-bytes"));
    await(cache.precache(at(path)));
    EXPECT_EQ(requestsTo(path), 1);
    EXPECT_EQ(cache.keptBytes(), 8);
}

// An address only displayed is downloaded for each display, not kept: only precached pictures stay.
TEST_F(ImageDownloadCacheTest, DisplaysAloneKeepNothing)
{
    ImageDownloadCache cache;
    const QString path = QStringLiteral("/uploads/menu/dosa.png");
    serve(path, QByteArrayLiteral("dosa"));
    EXPECT_EQ(await(cache.bytes(at(path))), QByteArrayLiteral("dosa"));
    EXPECT_FALSE(cache.kept(at(path)).has_value());
    EXPECT_EQ(cache.keptBytes(), 0);
}

// Each failure gives empty bytes, keeps nothing and throws nothing; a refused scheme sends no request.
TEST_F(ImageDownloadCacheTest, FailuresAreQuietAndKeepNothing)
{
    serve(QStringLiteral("/uploads/huge.png"), QByteArray(ImageDownloadCache::maxBytes + 1024, 'x'));
    server.reply("GET", QStringLiteral("/uploads/broken.png"), jsonReply(500, R"({"message":"down"})"));
    const QString refused =
        QStringLiteral("http://127.0.0.1:%1/uploads/logo.png").arg(LoopbackServer::closedPort());
    struct Case {
        QString address;
    };
    const Case cases[] = {
        {server.baseUrl() + QStringLiteral("/uploads/missing.png")}, // 404
        {server.baseUrl() + QStringLiteral("/uploads/broken.png")},  // 500
        {server.baseUrl() + QStringLiteral("/uploads/huge.png")},    // over the size cap
        {refused},                                                   // nobody listens
        {QStringLiteral("file:///etc/passwd")},
        {QStringLiteral("ftp://127.0.0.1:%1/uploads/logo.png").arg(server.port())},
        {QStringLiteral("data:image/png;base64,iVBORw0KGgo=")},
    };
    ImageDownloadCache cache;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        const QUrl url(c.address);
        EXPECT_NO_THROW(await(cache.precache(url)));
        EXPECT_TRUE(await(cache.bytes(url)).isEmpty());
        EXPECT_FALSE(cache.kept(url).has_value());
    }
    EXPECT_EQ(cache.keptBytes(), 0);
    for (const CapturedRequest &request : server.requests())
        EXPECT_TRUE(request.path.startsWith(QStringLiteral("/uploads/")) && request.method == "GET")
            << request.path.toStdString();
    EXPECT_EQ(server.requests().size(), 6) << "the three http addresses, each precached and displayed";
}

// The kept bytes never pass the bound: the least recently used go first, and a picture larger than the
// whole store is not kept at all.
TEST_F(ImageDownloadCacheTest, KeptBytesStayWithinTheBound)
{
    ImageDownloadCache cache(100);
    ASSERT_EQ(cache.keptLimit(), 100);
    for (const char *name : {"/a.png", "/b.png", "/c.png"})
        serve(QString::fromLatin1(name), QByteArray(40, 'p'));
    serve(QStringLiteral("/large.png"), QByteArray(101, 'p'));

    await(cache.precache(at(QStringLiteral("/a.png"))));
    await(cache.precache(at(QStringLiteral("/b.png"))));
    EXPECT_TRUE(cache.kept(at(QStringLiteral("/a.png"))).has_value()) << "a is now the most recently used";
    await(cache.precache(at(QStringLiteral("/c.png"))));
    EXPECT_LE(cache.keptBytes(), 100);
    EXPECT_TRUE(cache.kept(at(QStringLiteral("/a.png"))).has_value());
    EXPECT_FALSE(cache.kept(at(QStringLiteral("/b.png"))).has_value());
    EXPECT_TRUE(cache.kept(at(QStringLiteral("/c.png"))).has_value());

    await(cache.precache(at(QStringLiteral("/large.png"))));
    EXPECT_FALSE(cache.kept(at(QStringLiteral("/large.png"))).has_value());
    EXPECT_LE(cache.keptBytes(), 100);
}

// A cache that goes away while its download runs ends the waiting display with empty bytes.
TEST_F(ImageDownloadCacheTest, CacheGoneWhileDownloading)
{
    server.reply("GET", QStringLiteral("/slow.png"), {200, "late", {}, 0, true});
    auto *cache = new ImageDownloadCache;
    QCoro::Task<QByteArray> waiting = cache->bytes(at(QStringLiteral("/slow.png")));
    ASSERT_TRUE(waitUntil([&] { return requestsTo(QStringLiteral("/slow.png")) == 1; }));
    delete cache;
    EXPECT_TRUE(await(std::move(waiting)).isEmpty());
}

} // namespace
