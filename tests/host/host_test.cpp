#include "host_arguments.h"
#include "host_geometry.h"
#include "host_plugins.h"
#include "host_window_linux.h"

#include "platform/native_facilities.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{

TEST(HostGeometry, MainWindowScalesWithTheMonitorDpi)
{
    struct Case {
        unsigned dpi;
        WindowRect expected;
    } cases[] = {
        {96, {10, 10, 1280, 720}},
        {120, {12, 12, 1600, 900}},
        {144, {15, 15, 1920, 1080}},
        {168, {17, 17, 2240, 1260}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(scaleForDpi(kMainWindowRect, c.dpi), c.expected) << c.dpi;
}

TEST(HostGeometry, TitleBarFollowsTheAppsTheme)
{
    EXPECT_EQ(titleBarThemeFor(std::nullopt), TitleBarTheme::Unchanged);
    EXPECT_EQ(titleBarThemeFor(0u), TitleBarTheme::Dark);
    EXPECT_EQ(titleBarThemeFor(1u), TitleBarTheme::Light);
    EXPECT_EQ(titleBarThemeFor(7u), TitleBarTheme::Light);
}

TEST(HostArguments, ProgramNameDroppedAndUnconvertibleArgumentsKeptEmpty)
{
    const std::u16string unpairedHigh{u'a', char16_t(0xD83D), u'b'};
    const std::u16string unpairedLow{char16_t(0xDC00)};
    const std::vector<std::u16string> commandLine{
        u"C:\\kudelo.exe", u"https://host/?data=ab_1", unpairedHigh, u"नमस्ते", u"😀", unpairedLow, u""};
    const auto args = applicationArguments(commandLine);
    const std::vector<std::string> expected{"https://host/?data=ab_1", "", "नमस्ते", "😀", "", ""};
    EXPECT_EQ(args, expected);
    EXPECT_TRUE(applicationArguments({u"kudelo.exe"}).empty());
    EXPECT_TRUE(applicationArguments({}).empty());
}

TEST(HostPlugins, ElevenFacilitiesInTheirFixedOrder)
{
    std::vector<std::string> seen;
    registerHostPlugins([&](const char *name) { seen.emplace_back(name); });
    const std::vector<std::string> expected{"audio_player",       "connectivity",      "file_drop",
                                            "file_picker",        "push_messaging",    "lazy_list",
                                            "permission_handler", "bluetooth_printer", "pdf_print_share",
                                            "share_sheet",        "url_launcher"};
    EXPECT_EQ(seen, expected);
}

TEST(HostWindow, OpensWithTitleSizeAndTheApplicationView)
{
    EngineProject project{QDir(QStringLiteral(TUNZO_BIN_DIR)).filePath(QStringLiteral("data")).toStdString(),
                          {}};
    HostWindow window(project);
    ASSERT_TRUE(window.openWindow(QStringLiteral("TUNZo"), {10, 10}, {1280, 720}));
    EXPECT_FALSE(window.isVisible()) << "hidden until revealed";
    EXPECT_FALSE(window.revealWindow());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "TUNZo");
    EXPECT_EQ(window.size(), QSize(1280, 720));
    ASSERT_NE(window.engineView(), nullptr);
    EXPECT_EQ(window.engineView()->size(), window.size()) << "the view fills the client area";

    QStringList expected;
    for (const char *name : kHostPluginOrder)
        expected << QString::fromLatin1(name);
    EXPECT_EQ(NativeFacilities::registrationOrder(), expected) << "registered before the window shows";
}

TEST(HostWindow, MissingApplicationLibraryFailsToOpen)
{
    HostWindow window(EngineProject{"/nonexistent/data", {}});
    EXPECT_FALSE(window.openWindow(QStringLiteral("TUNZo"), {10, 10}, {1280, 720}));
}

} // namespace
