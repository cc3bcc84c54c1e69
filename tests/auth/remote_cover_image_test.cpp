// The sign-in banner's picture loaded from a web address: a picture served is shown; an error status, bytes
// that are no picture and an address that is no web address end as a failure.

#include "features/admin/auth/widgets/remote_cover_image.h"
#include "support/loopback_server.h"
#include "support/png_bytes.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{

TEST(RemoteCoverImage, ShowsAServedPictureAndFailsOnAnythingElse)
{
    LoopbackServer server;
    const QMap<QByteArray, QByteArray> png{{"Content-Type", "image/png"}};
    server.reply("GET", "/banner.png", ScriptedReply{200, pngBytes(), png});
    server.reply("GET", "/missing.png", ScriptedReply{404, pngBytes(), png});
    server.reply("GET", "/page.png",
                 ScriptedReply{200, "<html>no picture</html>", {{"Content-Type", "text/html"}}});
    struct Case {
        QString address;
        bool shown;
    };
    for (const Case &c :
         {Case{server.baseUrl() + "/banner.png", true}, Case{server.baseUrl() + "/missing.png", false},
          Case{server.baseUrl() + "/page.png", false}, Case{QStringLiteral("file:///etc/hosts"), false}}) {
        SCOPED_TRACE(c.address.toStdString());
        RemoteCoverImage image{QUrl(c.address)};
        QSignalSpy loaded(&image, &RemoteCoverImage::loaded);
        QSignalSpy failed(&image, &RemoteCoverImage::failed);
        ASSERT_TRUE((c.shown ? loaded : failed).wait(5000));
        EXPECT_EQ(image.hasImage(), c.shown);
        EXPECT_TRUE((c.shown ? failed : loaded).isEmpty());
    }
}

} // namespace
