/*
 * Checks how version texts become numbers, how those numbers are ordered and hashed, how the
 * installed version text is put together, and how a release manifest is read from JSON. The parse
 * and order tests run over tables and stream the input into the failure message, so a failing row
 * can be found. The repository tests hand in the version source as a function and wait for the
 * coroutine's result, so no event loop has to be run by hand.
 */
#include "features/app_update/app_update_repository.h"
#include "features/app_update/app_version.h"
#include "features/app_update/windows_release_manifest.h"

#include <gtest/gtest.h>
#include <qcorotask.h>

namespace
{

// The expected raw text is kept apart from the input because parse trims outer spaces and turns
// blank input into 0.0.0.
struct ParseCase {
    const char *text;
    int major, minor, patch, build;
    const char *raw;
};

TEST(AppVersion, ParsesTheVersionForms)
{
    const ParseCase cases[] = {
        {"  V2.0.1-rc.1+7 ", 2, 0, 1, 7, "V2.0.1-rc.1+7"},
        {"1.2", 1, 2, 0, 0, "1.2"},
        {"1.2.3.4", 1, 2, 3, 0, "1.2.3.4"},
        {"1.x.3", 1, 0, 3, 0, "1.x.3"},
        {"1.2.3+abc", 1, 2, 3, 0, "1.2.3+abc"},
        {"", 0, 0, 0, 0, "0.0.0"},
        {"   ", 0, 0, 0, 0, "0.0.0"},
        {"v 3.1.4+15", 3, 1, 4, 15, "v 3.1.4+15"},
        {"1.0.0+1035", 1, 0, 0, 1035, "1.0.0+1035"},
        {"garbage", 0, 0, 0, 0, "garbage"},
    };
    for (const auto &c : cases) {
        const AppVersion v = AppVersion::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(v.major(), c.major) << c.text;
        EXPECT_EQ(v.minor(), c.minor) << c.text;
        EXPECT_EQ(v.patch(), c.patch) << c.text;
        EXPECT_EQ(v.build(), c.build) << c.text;
        EXPECT_EQ(v.raw(), QString::fromUtf8(c.raw)) << c.text;
    }
}

TEST(AppVersion, OrdersByMajorMinorPatchThenBuild)
{
    struct Case {
        const char *a;
        const char *b;
        int sign;
    };
    // Parts compare as numbers, so 1.10.0 is above 1.9.9, and build decides only between equal
    // triples: 2.0.0 beats 1.99.99+999.
    const Case cases[] = {
        {"1.0.0+1035", "1.0.0", 1},  {"1.0.0+1035", "1.0.0+1036", -1},
        {"1.0.0+1035", "1.0.1", -1}, {"1.10.0", "1.9.9", 1},
        {"2.0.0", "1.99.99+999", 1}, {"v1.2.3", "1.2.3", 0},
        {"1.2.3-beta", "1.2.3", 0},  {"0.0.0", "", 0},
    };
    for (const auto &c : cases) {
        const AppVersion a = AppVersion::parse(QString::fromUtf8(c.a));
        const AppVersion b = AppVersion::parse(QString::fromUtf8(c.b));
        // Reduces the result to -1, 0 or 1, as compareTo is held only to its sign.
        const int sign = (a.compareTo(b) > 0) - (a.compareTo(b) < 0);
        EXPECT_EQ(sign, c.sign) << c.a << " vs " << c.b;
        EXPECT_EQ(a < b, c.sign < 0) << c.a << " < " << c.b;
        EXPECT_EQ(a <= b, c.sign <= 0) << c.a << " <= " << c.b;
        EXPECT_EQ(a > b, c.sign > 0) << c.a << " > " << c.b;
        EXPECT_EQ(a >= b, c.sign >= 0) << c.a << " >= " << c.b;
        EXPECT_EQ(a == b, c.sign == 0) << c.a << " == " << c.b;
    }
}

TEST(AppVersion, EqualVersionsHashAlike)
{
    // The raw texts differ but the versions are equal, so the hash must not take in the raw text,
    // or hashed lookups would miss equal versions.
    EXPECT_EQ(qHash(AppVersion::parse("v1.4.2+9")), qHash(AppVersion::parse("1.4.2+9")));
    EXPECT_NE(qHash(AppVersion::parse("1.4.2+9")), qHash(AppVersion::parse("1.4.2+8")));
}

TEST(AppUpdateRepository, JoinsVersionAndBuildNumber)
{
    using Info = AppUpdateRepository::VersionInfo;
    EXPECT_EQ(QCoro::waitFor(AppUpdateRepository().getInstalledAppVersion()), QStringLiteral("1.0.0+1035"));
    EXPECT_EQ(QCoro::waitFor(AppUpdateRepository([] {
                                 return Info{"2.1.0", ""};
                             }).getInstalledAppVersion()),
              QStringLiteral("2.1.0"));
    // An exception from the source does not reach the caller; the answer is then 1.0.0 without a
    // build part.
    EXPECT_EQ(QCoro::waitFor(AppUpdateRepository([]() -> Info {
                                 throw std::runtime_error("no version block");
                             }).getInstalledAppVersion()),
              QStringLiteral("1.0.0"));
}

TEST(WindowsReleaseManifest, ReadsEveryFieldThroughItsText)
{
    // The version is a JSON number here and must come out as the text 2; the hash is lower-cased
    // and the empty minimum becomes 0.0.0.
    const auto m = WindowsReleaseManifest::fromJson(Json::parse(
        R"({"version":2,"minimumVersion":"","url":"https://h/s.exe","sha256":"ABCDEF01","notes":"Faster bills"})"));
    EXPECT_EQ(m.version, "2");
    EXPECT_EQ(m.minimumVersion, "0.0.0");
    EXPECT_EQ(m.sha256, "abcdef01");
    EXPECT_EQ(m.notes, QStringLiteral("Faster bills"));
    EXPECT_TRUE(m.isUsable());

    const auto bare = WindowsReleaseManifest::fromJson(Json::parse(R"({"version":"1.2.0"})"));
    EXPECT_EQ(bare.minimumVersion, "0.0.0");
    EXPECT_EQ(bare.sha256, "");
    EXPECT_FALSE(bare.notes.has_value());
    EXPECT_FALSE(bare.isUsable()) << "no installer address";
}

} // namespace
