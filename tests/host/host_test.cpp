#include "app_library.h"
#include "host_arguments.h"
#include "host_contract.h"
#include "host_geometry.h"
#include "host_plugins.h"
#include "host_window_linux.h"

#include "platform/get.h"
#include "platform/in_memory_credential_store.h"
#include "platform/native_facilities.h"

#include <QDir>
#include <QTest>
#include <QWidget>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace
{

std::string dataFolder()
{
    return QDir(QStringLiteral(TUNZO_BIN_DIR)).filePath(QStringLiteral("data")).toStdString();
}

// The application starts for real in these tests; the test machine has no keyring.
void useMemoryKeyring()
{
    Get::put<CredentialStore>(new InMemoryCredentialStore, true);
}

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

TEST(HostContract, TheLibraryExportsEveryFunctionTheHostsResolve)
{
    // Looked up in the library's dynamic symbol table, unmangled, as both hosts look them up.
    void *library = dlopen((dataFolder() + "/libapp.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    for (const char *name : kHostContractSymbols)
        EXPECT_NE(dlsym(library, name), nullptr) << name;
    dlclose(library);
}

TEST(HostContract, TheHostsNeedEveryExportedFunctionAndNoOther)
{
    const auto library = loadAppLibrary(dataFolder());
    ASSERT_TRUE(library);
    std::set<std::string> asked;
    for (const char *missing : kHostContractSymbols) {
        const auto withoutOne = [&](const char *name) -> void * {
            asked.insert(name);
            return std::string(name) == missing ? nullptr : library(name);
        };
        EXPECT_EQ(EngineViewController::create(withoutOne, 1280, 720, {}), nullptr) << missing;
    }
    EXPECT_EQ(asked, std::set<std::string>(kHostContractSymbols.begin(), kHostContractSymbols.end()));
    EXPECT_FALSE(loadAppLibrary("/nonexistent/data"));
}

TEST(HostWindow, OpensWithTitleSizeAndTheApplicationView)
{
    useMemoryKeyring();
    HostWindow window(EngineProject{dataFolder(), {}});
    ASSERT_TRUE(window.openWindow(QStringLiteral("TUNZo"), {10, 10}, {1280, 720}));
    QWidget *frame = window.frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isVisible()) << "hidden until revealed";
    EXPECT_FALSE(window.revealWindow());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), "TUNZo");
    EXPECT_EQ(frame->size(), QSize(1280, 720));
    ASSERT_NE(window.engineView(), nullptr);
    EXPECT_EQ(window.engineView()->size(), frame->size()) << "the view fills the client area";

    QStringList expected;
    for (const char *name : kHostPluginOrder)
        expected << QString::fromLatin1(name);
    EXPECT_EQ(NativeFacilities::registrationOrder(), expected) << "registered before the window shows";
}

TEST(HostWindow, ShowsItselfOnceTheFirstFrameIsReady)
{
    useMemoryKeyring();
    HostWindow window(EngineProject{dataFolder(), {}});
    ASSERT_TRUE(window.openWindow(QStringLiteral("TUNZo"), {10, 10}, {1280, 720}));
    EXPECT_FALSE(window.frame()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.frame()->isVisible(); }, 2000));
}

TEST(HostWindow, MissingApplicationLibraryFailsToOpen)
{
    HostWindow window(EngineProject{"/nonexistent/data", {}});
    EXPECT_FALSE(window.openWindow(QStringLiteral("TUNZo"), {10, 10}, {1280, 720}));
    EXPECT_EQ(window.frame(), nullptr) << "no window without the application";
}

} // namespace
