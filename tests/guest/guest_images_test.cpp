// The pictures of the guest pages: only http and https addresses are fetched, a body over the size cap is
// refused, and a picture box shows its fallback for a refused address and the picture once it arrives.

#include "gui/kit/remote_image.h"
#include "gui/kit/remote_picture.h"
#include "services/network/image_download_cache.h"
#include "support/await_task.h"
#include "support/network_fixture.h"
#include "support/png_bytes.h"
#include "support/wait_until.h"

#include <QPixmapCache>
#include <gtest/gtest.h>

namespace
{

TEST(RemoteImage, OnlyHttpAndHttpsAddressesAreFetched)
{
    struct Case {
        const char *address;
        bool fetchable;
    };
    const Case cases[] = {
        {"https://api.example.com/uploads/a.png", true},
        {"http://127.0.0.1:8080/uploads/a.png", true},
        {"file:///etc/passwd", false},
        {"ftp://example.com/a.png", false},
        {"data:image/png;base64,iVBORw0KGgo=", false},
        {"qrc:/assets/icons/logo.png", false},
        {"//example.com/a.png", false},
        {"food.png", false},
        {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RemoteImage::fetchableUrl(QString::fromLatin1(c.address)).has_value(), c.fetchable)
            << c.address;
}

class RemoteImageFetch : public NetworkFixture
{
protected:
    void SetUp() override
    {
        NetworkFixture::SetUp();
        QPixmapCache::clear();
    }
};

TEST_F(RemoteImageFetch, SizeCapAndFallback)
{
    server.reply("GET", QStringLiteral("/uploads/logo.png"),
                 {200, pngBytes(Qt::blue, {8, 8}), {{"Content-Type", "image/png"}}});
    server.reply(
        "GET", QStringLiteral("/uploads/huge.png"),
        {200, QByteArray(ImageDownloadCache::maxBytes + 1024, 'x'), {{"Content-Type", "image/png"}}});
    const QUrl logo(server.baseUrl() + QStringLiteral("/uploads/logo.png"));
    const QPixmap fetched = await(RemoteImage::fetch(logo, 0));
    EXPECT_EQ(fetched.size(), QSize(8, 8));
    EXPECT_TRUE(RemoteImage::cached(logo, 0).has_value());
    EXPECT_TRUE(
        await(RemoteImage::fetch(QUrl(server.baseUrl() + QStringLiteral("/uploads/huge.png")), 0)).isNull());

    RemotePicture picture(QSize(40, 40), {});
    picture.setAddress(QStringLiteral("file:///etc/passwd"));
    EXPECT_EQ(picture.state(), RemotePicture::State::empty);
    picture.setAddress(server.baseUrl() + QStringLiteral("/uploads/missing.png"));
    ASSERT_TRUE(waitUntil([&] { return picture.state() == RemotePicture::State::failed; }));
    picture.setAddress(logo.toString());
    EXPECT_EQ(picture.state(), RemotePicture::State::shown) << "from the cache at once";
    EXPECT_EQ(server.requestsTo(QStringLiteral("/uploads/logo.png")).size(), 1);
}

} // namespace
