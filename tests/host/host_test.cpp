#include "app_library.h"
#include "host_arguments.h"
#include "host_contract.h"
#include "host_geometry.h"
#include "host_plugins.h"
#include "host_window_linux.h"

#include "features/app_update/app_update_controller.h"
#include "features/app_update/windows_update_service.h"
#include "gui/frame/app_scaffold.h"
#include "platform/clean_exit.h"
#include "platform/get.h"
#include "platform/in_memory_credential_store.h"
#include "platform/native_facilities.h"
#include "services/local_db_service/local_database_service.h"
#include "services/storage_service/key_value_container.h"
#include "support/loopback_server.h"
#include "support/update_install_fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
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

// The host's window on the application's own close, through the contract function the Windows host offers
// its window's messages to. The application starts for real against a loopback backend.
class HostWindowClose : public testing::Test
{
protected:
    void SetUp() override
    {
        useMemoryKeyring();
        qputenv("TUNZO_API_BASE_URL", server.baseUrl().toUtf8());
        launcher = new RecordingLauncher;
        Get::put<ProcessLauncher>(launcher);
        handleMessage = reinterpret_cast<decltype(&tunzoHandleTopLevelMessage)>(
            loadAppLibrary(dataFolder())("tunzoHandleTopLevelMessage"));
        ASSERT_NE(handleMessage, nullptr);
    }
    void TearDown() override { qunsetenv("TUNZO_API_BASE_URL"); }

    // Opens the main window and waits until the application has started.
    void open()
    {
        ASSERT_TRUE(window.openWindow(QStringLiteral("TUNZo"), {10, 10}, {1280, 720}));
        ASSERT_TRUE(QTest::qWaitFor([] { return Get::isRegistered<AppUpdateController>(); }, 10000));
    }

    // Offers a message of the host's window; true when the application handled it.
    bool offer(unsigned message)
    {
        std::intptr_t result = -1;
        const bool handled = handleMessage(window.frame(), message, 0, 0, &result) != 0;
        EXPECT_EQ(result, handled ? 0 : -1) << "a handled close answers 0; an unhandled one leaves it";
        return handled;
    }

    LoopbackServer server;
    RecordingLauncher *launcher = nullptr;
    HostWindow window{EngineProject{dataFolder(), {}}};
    decltype(&tunzoHandleTopLevelMessage) handleMessage = nullptr;
};

TEST_F(HostWindowClose, ACloseRunsTheCleanExitStepsOnceAndLetsTheHostCloseItsWindow)
{
    open();
    QSignalSpy steps(&CleanExit::instance(), &CleanExit::exiting);
    LocalDatabaseService &store = LocalDatabaseService::instance();
    QCoro::waitFor(store.save(CacheKey::banners(), Json{{"banners", Json::array()}}));
    ASSERT_GT(QFileInfo(store.filePath() + "-wal").size(), 0) << "nothing waits for a checkpoint";
    KeyValueContainer &settings = KeyValueContainer::shared();
    settings.setValue(QStringLiteral("closeProbe"), "written at close");

    constexpr unsigned sizeMessage = 0x0005; // WM_SIZE
    EXPECT_FALSE(offer(sizeMessage));
    EXPECT_EQ(steps.count(), 0) << "only the close ends the program";

    EXPECT_FALSE(offer(kTopLevelCloseMessage)) << "the host closes its window";
    EXPECT_EQ(steps.count(), 1);
    EXPECT_FALSE(QFileInfo(store.filePath() + "-wal").size() > 0) << "the store is not checkpointed";
    const std::optional<Json> written = SettingsFile(settings.filePath()).read();
    ASSERT_TRUE(written);
    EXPECT_EQ(written->value("closeProbe", Json()), "written at close") << "the settings are not written";

    EXPECT_FALSE(offer(kTopLevelCloseMessage));
    EXPECT_EQ(steps.count(), 1) << "the steps run once";
    EXPECT_TRUE(launcher->started.isEmpty()) << "nothing to install";
}

TEST_F(HostWindowClose, QuittingRunsTheSameStepsOnceAsTheClose)
{
    open();
    QSignalSpy steps(&CleanExit::instance(), &CleanExit::exiting);
    // The Linux host's loop ends at quit(), as after its window's close.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    EXPECT_EQ(steps.count(), 1);

    EXPECT_FALSE(offer(kTopLevelCloseMessage));
    EXPECT_EQ(steps.count(), 1) << "the steps run once";
}

TEST_F(HostWindowClose, WithAnUpdateReadyTheCloseHoldsTheWindowAndInstallsItSilently)
{
    QTemporaryDir scratch;
    const QString argsFile = scratch.filePath("args.txt");
    const QByteArray installer = installerScript(argsFile);
    server.reply("GET", "/files/setup.exe", {200, installer, {}, 0, false});
    const Json manifest = {{"version", "1.0.1"},
                           {"minimumVersion", "1.0.0"},
                           {"url", QString(server.baseUrl() + "/files/setup.exe").toStdString()},
                           {"sha256", sha256Hex(installer).toStdString()}};
    server.reply("GET", WindowsUpdateService::manifestPath,
                 jsonReply(200, QByteArray::fromStdString(manifest.dump())));
    open();
    auto *update = Get::find<AppUpdateController>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return update->updateService().isUpdateReady(); }, 10000));
    QSignalSpy steps(&CleanExit::instance(), &CleanExit::exiting);

    EXPECT_TRUE(offer(kTopLevelCloseMessage)) << "the window waits for the installer";
    EXPECT_EQ(steps.count(), 1) << "the clean-exit steps run before the installer ends the process";
    QTRY_COMPARE(launcher->exitCodes, QList<int>{0});
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(readFile(argsFile)).split(u'\n', Qt::SkipEmptyParts),
                              (QStringList{"/VERYSILENT", "/SUPPRESSMSGBOXES", "/NORESTART", "/SP-"}), 5000);
    EXPECT_EQ(steps.count(), 1);
}

TEST_F(HostWindowClose, TheSecondBackPressAsksTheHostToCloseItsWindow)
{
    open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.frame()->isVisible(); }, 2000));
    // What the page frame runs on the second back press within two seconds.
    AppScaffold::exitApplication();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.frame()->isVisible(); }, 2000));
}

} // namespace
