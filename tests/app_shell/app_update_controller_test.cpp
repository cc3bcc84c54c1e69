/*
 * Runs the update controller against a loopback server that serves a manifest and a small
 * installer script, then follows an update from the check to the installer's arguments. A test
 * publishes a manifest, registers the controller, waits for checkForUpdate() and then looks at the
 * banner, the dialog or the closing window. That order matters, because the check reads what the
 * server offers at that moment and the banner depends on a registered controller. The launcher
 * records starts and exit codes, so quitting the app can be observed without ending the test
 * process.
 */
#include "features/app_update/app_update_controller.h"
#include "features/app_update/app_update_dialog.h"
#include "features/app_update/windows_update_banner.h"
#include "features/app_update/windows_update_service.h"
#include "platform/get.h"
#include "platform/navigator.h"
#include "services/storage_service/key_value_container.h"
#include "support/loopback_server.h"
#include "support/update_install_fixtures.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <qcorotask.h>

namespace
{

class AppUpdateControllerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Set before any test creates the controller, so that its requests go to the loopback
        // server.
        qputenv("TUNZO_API_BASE_URL", server.baseUrl().toUtf8());
        launcher = new RecordingLauncher;
        Get::put<ProcessLauncher>(launcher);
        argsFile = scratch.filePath("args.txt");
        // The script is handed the path of argsFile, through which the test later learns the
        // arguments it was started with.
        installer = installerScript(argsFile);
        server.reply("GET", "/files/setup.exe", {200, installer, {}, 0, false});
        // The main window: the navigator's root, showing a page.
        window = new QWidget;
        window->resize(1280, 720);
        Navigator::instance().setRoot(window);
        Navigator::instance().addRoute({"/", [] { return new QWidget; }, {}});
        Navigator::instance().offAll("/");
        window->show();
    }
    void TearDown() override
    {
        // The navigator and the registered objects go first, while the server and the scratch
        // folder, being members, still exist.
        Navigator::instance().reset();
        Get::reset();
        // Objects released with deleteLater() would otherwise wait for an event loop and could
        // live on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(50);
        qunsetenv("TUNZO_API_BASE_URL");
    }

    // The hash is taken from the same bytes the server hands out, so the download matches its
    // manifest. The minimum version decides the kind of update: one above the installed version
    // makes it mandatory.
    void publish(const QString &version, const QString &minimumVersion)
    {
        const Json manifest = {{"version", version.toStdString()},
                               {"minimumVersion", minimumVersion.toStdString()},
                               {"url", QString(server.baseUrl() + "/files/setup.exe").toStdString()},
                               {"sha256", sha256Hex(installer).toStdString()},
                               {"notes", "Faster billing"}};
        server.reply("GET", WindowsUpdateService::manifestPath,
                     jsonReply(200, QByteArray::fromStdString(manifest.dump())));
    }
    AppUpdateController *registerController() { return Get::put(new AppUpdateController, true); }
    // Gives one entry per line of the file. The installer writes it in its own time, so callers
    // poll this until the whole list matches.
    QStringList receivedArguments() const
    {
        return QString::fromUtf8(readFile(argsFile)).split(u'\n', Qt::SkipEmptyParts);
    }

    LoopbackServer server;
    QTemporaryDir scratch;
    QString argsFile;
    QByteArray installer;
    RecordingLauncher *launcher = nullptr;
    QWidget *window = nullptr;
    CapturedLog log;
};

TEST_F(AppUpdateControllerTest, OptionalUpdateShowsTheBannerAndInstallsOnClose)
{
    // The installed version is 1.0.0+1035: 1.0.1 is newer, and the minimum of 1.0.0 is already
    // met, so the update stays optional.
    publish("1.0.1", "1.0.0");
    auto *controller = registerController();
    QCoro::waitFor(controller->checkForUpdate());

    EXPECT_EQ(controller->installedVersion(), "1.0.0+1035");
    EXPECT_TRUE(controller->isUpdateAvailable());
    EXPECT_FALSE(controller->isUpdateMandatory());
    EXPECT_TRUE(controller->hasCheckedThisSession());
    EXPECT_FALSE(controller->isCheckingForUpdate());
    EXPECT_TRUE(controller->updateService().isUpdateReady());
    // Waits past the delay after which a dialog would open; checked earlier, its absence would
    // prove nothing.
    QTest::qWait(AppUpdateController::dialogDelayMs + 100);
    EXPECT_FALSE(Navigator::instance().isDialogOpen()) << "an optional update asks nothing";

    WindowsUpdateBanner banner(window);
    EXPECT_FALSE(banner.isHidden());
    EXPECT_EQ(banner.findChild<QLabel *>("updateBannerTitle")->text(), "Update ready (v1.0.1)");
    // Closing the banner hides it for the run; quitting still installs.
    QTest::mouseClick(banner.findChild<QToolButton *>("dismissUpdateBanner"), Qt::LeftButton);
    EXPECT_TRUE(banner.isHidden());

    // QWidget::close() returns false when the close event is ignored. The window holds the close
    // back, and the exit code 0 arrives only afterwards.
    EXPECT_FALSE(window->close()) << "the close waits for the installer";
    QTRY_COMPARE(launcher->exitCodes, QList<int>{0});
    // No /relaunch=1 here, because the user was quitting; the mandatory test expects it. The extra
    // parentheses keep the commas of the list from splitting the macro's arguments.
    QTRY_COMPARE_WITH_TIMEOUT(receivedArguments(),
                              (QStringList{"/VERYSILENT", "/SUPPRESSMSGBOXES", "/NORESTART", "/SP-"}), 5000);
}

TEST_F(AppUpdateControllerTest, CloseWithoutAPendingUpdateJustCloses)
{
    // The same version including the build number counts as up to date, so nothing is pending and
    // the window closes at the first request.
    publish("1.0.0+1035", "0.0.0");
    auto *controller = registerController();
    QCoro::waitFor(controller->checkForUpdate());
    EXPECT_TRUE(log.contains("✅ Windows app is up to date (1.0.0+1035)."));
    EXPECT_FALSE(controller->isUpdateAvailable());
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(launcher->started.isEmpty());
}

TEST_F(AppUpdateControllerTest, MandatoryUpdateShowsTheDialogAfterTheInstallerIsVerified)
{
    // The minimum of 1.0.5 lies above the installed 1.0.0, which makes the update mandatory.
    publish("1.1.0", "1.0.5");
    auto *controller = registerController();
    QCoro::waitFor(controller->checkForUpdate());
    EXPECT_TRUE(controller->isUpdateMandatory());
    EXPECT_FALSE(Navigator::instance().isDialogOpen()) << "the dialog waits a moment";
    QTRY_VERIFY_WITH_TIMEOUT(Navigator::instance().isDialogOpen(), 3000);
    // The cast gives null if some other dialog is on top, and the assertion then stops the test
    // before the labels are read.
    auto *dialog = qobject_cast<AppUpdateDialog *>(Navigator::instance().topDialog()->content());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel *>("currentVersionLabel")->text(), "v1.0.0+1035");
    EXPECT_EQ(dialog->findChild<QLabel *>("latestVersionLabel")->text(), "v1.1.0");
    EXPECT_EQ(dialog->findChild<QLabel *>("updateNotesLabel")->text(), "Faster billing");

    // A tap on the barrier does not close it.
    QTest::mouseClick(Navigator::instance().topDialog()->content()->parentWidget(), Qt::LeftButton, {},
                      QPoint(3, 3));
    // The click landed at (3, 3) of the content's parent, near its corner and away from the
    // content.
    EXPECT_TRUE(Navigator::instance().isDialogOpen());

    // A forced recheck while it shows opens no second one.
    QCoro::waitFor(controller->checkForUpdate(true));
    // A second dialog would also open only after the delay, so the count is read once that has
    // passed.
    QTest::qWait(AppUpdateController::dialogDelayMs + 100);
    EXPECT_EQ(Navigator::instance().dialogCount(), 1);
    EXPECT_TRUE(log.contains("ℹ️ Update dialog is already visible."));

    QTest::mouseClick(dialog->findChild<QPushButton *>("updateNowButton"), Qt::LeftButton);
    QTRY_COMPARE(launcher->exitCodes, QList<int>{0});
    QTRY_COMPARE_WITH_TIMEOUT(
        receivedArguments(),
        (QStringList{"/VERYSILENT", "/SUPPRESSMSGBOXES", "/NORESTART", "/SP-", "/relaunch=1"}), 5000);
}

TEST_F(AppUpdateControllerTest, FailedMandatoryDownloadShowsNoDialog)
{
    publish("1.1.0", "1.0.5");
    // Takes the place of the installer reply from SetUp, while the manifest stays valid. The
    // update is therefore known to be mandatory but never becomes ready, and the dialog needs
    // both.
    server.reply("GET", "/files/setup.exe", jsonReply(404, "{}"));
    auto *controller = registerController();
    QCoro::waitFor(controller->checkForUpdate());
    EXPECT_TRUE(controller->isUpdateMandatory());
    QTest::qWait(AppUpdateController::dialogDelayMs + 100);
    EXPECT_FALSE(Navigator::instance().isDialogOpen());
    EXPECT_FALSE(controller->updateService().isUpdateReady());
}

TEST_F(AppUpdateControllerTest, ChecksOncePerRunUnlessForced)
{
    server.reply("GET", WindowsUpdateService::manifestPath, jsonReply(404, "{}"));
    auto *controller = registerController();
    QCoro::waitFor(controller->checkForUpdate());
    EXPECT_TRUE(controller->hasCheckedThisSession()) << "a missing manifest still counts as the check";
    // The unforced second call must end without a request, which the count of 1 below confirms;
    // only the forced call raises it to 2.
    QCoro::waitFor(controller->checkForUpdate());
    EXPECT_TRUE(log.contains("ℹ️ Already checked for app update in this session."));
    EXPECT_EQ(server.requestsTo(WindowsUpdateService::manifestPath).size(), 1);
    QCoro::waitFor(controller->checkForUpdate(true));
    EXPECT_EQ(server.requestsTo(WindowsUpdateService::manifestPath).size(), 2);
}

TEST_F(AppUpdateControllerTest, BannerRestartWithNothingPendingComesBack)
{
    publish("1.0.1", "1.0.0");
    auto *controller = registerController();
    QCoro::waitFor(controller->checkForUpdate());
    WindowsUpdateBanner banner(window);
    // Makes sure the banner was showing, since the later wait for it to hide would otherwise pass
    // at once.
    ASSERT_FALSE(banner.isHidden());
    KeyValueContainer::shared().clearExcept({}); // signed out: the store was erased
    QTest::mouseClick(banner.findChild<QPushButton *>("restartToUpdateButton"), Qt::LeftButton);
    // With the store erased the click finds no update to install. The banner must leave its
    // restarting state and hide, and no process may be started.
    QTRY_VERIFY(banner.isHidden());
    EXPECT_FALSE(banner.isRestarting());
    EXPECT_TRUE(launcher->started.isEmpty());
}

TEST_F(AppUpdateControllerTest, BannerShowsNothingWithoutTheController)
{
    // No controller is registered in this test, so the banner has to cope with its absence and
    // stay hidden.
    WindowsUpdateBanner banner(window);
    EXPECT_TRUE(banner.isHidden());
    EXPECT_FALSE(banner.wantsToShow());
}

} // namespace
