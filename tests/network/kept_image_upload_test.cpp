// Kept images sent again as file parts: which addresses may be downloaded, the part a download becomes,
// and the download's refusals (a redirect to a local file, a body over the size cap).

#include "services/network/kept_image_upload.h"
#include "services/network/plain_http_client.h"
#include "support/network_fixture.h"
#include "support/task_runner.h"

#include <gtest/gtest.h>

namespace
{

// Checks keptImageUrl by itself with a table of addresses, then runs keptImageUpload and
// PlainHttpClient::get against the fixture's scripted server. Each network test sets its replies
// first, drives the coroutine through runTask with a five second limit, and reads the outcome as a
// value or as a PlainHttpError.
TEST(KeptImageUrl, OnlyWebAddressesOrPathsOnTheApiHost)
{
    const QString base = QStringLiteral("https://api.example.com/");
    struct Case {
        const char *address;
        const char *expected; // empty: refused
    };
    for (const Case &c : {Case{"https://cdn.example.com/a.jpg", "https://cdn.example.com/a.jpg"},
                          Case{"http://cdn.example.com/a.jpg?v=1", "http://cdn.example.com/a.jpg?v=1"},
                          Case{"uploads/menu/a.jpg", "https://api.example.com/uploads/menu/a.jpg"},
                          Case{"/uploads/menu/a.jpg", "https://api.example.com/uploads/menu/a.jpg"},
                          Case{"file:///etc/passwd", ""}, Case{"FILE:///etc/passwd", ""},
                          Case{"qrc:/assets/icons/logo.png", ""}, Case{"data:image/png;base64,AAAA", ""},
                          Case{"javascript:alert(1)", ""}, Case{"C:\\Users\\asha\\a.jpg", ""},
                          Case{"ftp://h/a.jpg", ""}, Case{"http:///a.jpg", ""}, Case{"  ", ""}}) {
        const std::optional<QUrl> url = keptImageUrl(QString::fromUtf8(c.address), base);
        // A refusal is an empty optional; it is turned into an empty string so that it can be
        // compared with the table's "".
        EXPECT_EQ(url ? url->toString() : QString(), QString::fromUtf8(c.expected)) << c.address;
    }
}

TEST_F(NetworkFixture, AKeptImageBecomesAJpegPartNamedAfterItsLastSegment)
{
    // The server declares image/png, yet the part below is expected as image/jpeg: the part's type
    // follows neither the reply's header nor the file's extension.
    server.reply("GET", "/uploads/menu/dal.png", ScriptedReply{200, "PNG", {{"Content-Type", "image/png"}}});
    PlainHttpClient http;

    const auto result =
        runTask(keptImageUpload(http, QStringLiteral("uploads/menu/dal.png?v=3"), server.baseUrl()), 5000);

    ASSERT_TRUE(result.value) << "download failed";
    // The address ends in "dal.png?v=3"; the query must not end up in the file name.
    EXPECT_EQ(result.value->fileName, QStringLiteral("dal.png"));
    EXPECT_EQ(result.value->contentType, "image/jpeg");
    EXPECT_EQ(result.value->data, "PNG");
    // Kept addresses may name other hosts, as the cdn cases above do, so the login header must not
    // travel with the download.
    EXPECT_FALSE(server.requests().first().hasHeader("Authorization"));
}

TEST_F(NetworkFixture, AKeptImageRedirectedToALocalFileIsRefused)
{
    server.reply("GET", "/uploads/a.jpg", ScriptedReply{302, "", {{"Location", "file:///etc/passwd"}}});
    PlainHttpClient http;

    const auto result =
        runTask(keptImageUpload(http, QStringLiteral("uploads/a.jpg"), server.baseUrl()), 5000);

    // A run that hit the time limit would have no value either, so finishing is checked before the
    // refusal.
    ASSERT_TRUE(result.finished);
    EXPECT_FALSE(result.value);
    EXPECT_NE(result.errorAs<PlainHttpError>(), nullptr);
}

TEST_F(NetworkFixture, APlainDownloadOverItsSizeCapFails)
{
    server.reply("GET", "/big",
                 ScriptedReply{200, QByteArray(64 * 1024, 'x'), {{"Content-Type", "image/jpeg"}}});
    server.reply("GET", "/small",
                 ScriptedReply{200, QByteArray(1024, 'x'), {{"Content-Type", "image/jpeg"}}});
    PlainHttpClient http;
    PlainHttpClient::Options options;
    // The cap lies between the two bodies: 65536 bytes must fail and 1024 must arrive whole.
    options.maxBytes = 4096;

    const auto big = runTask(http.get(QUrl(server.baseUrl() + "/big"), options), 5000);
    const auto small = runTask(http.get(QUrl(server.baseUrl() + "/small"), options), 5000);

    EXPECT_NE(big.errorAs<PlainHttpError>(), nullptr);
    ASSERT_TRUE(small.value);
    EXPECT_EQ(small.value->body.size(), 1024);
}

} // namespace
