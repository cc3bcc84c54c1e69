/*
 * Runs the Windows update service against a loopback HTTP server, from the manifest request
 * through the download and its SHA-256 check to the start of the installer. The served installer
 * is a script that writes the arguments it receives to a file, so a test can see whether and how
 * it was run. The outcome of a download is a file in the updates folder plus path, version and
 * digest keys in the shared store. Those two places are what a second service object sees, which
 * is how a program restart is imitated. The server address must be in the environment before a
 * service is used.
 */
#include "features/app_update/windows_update_service.h"
#include "platform/get.h"
#include "services/storage_service/key_value_container.h"
#include "support/loopback_server.h"
#include "support/update_install_fixtures.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <qcorotask.h>

namespace
{

// The service's own key constants, so that a test can plant a pending record or look for its
// removal under exactly the names the service uses.
const QString kPathKey = QString::fromLatin1(WindowsUpdateService::pendingPathKey);
const QString kVersionKey = QString::fromLatin1(WindowsUpdateService::pendingVersionKey);
const QString kDigestKey = QString::fromLatin1(WindowsUpdateService::pendingSha256Key);

class WindowsUpdateServiceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Comes first so that a service made in a test body finds the loopback address and not a
        // configured host.
        qputenv("TUNZO_API_BASE_URL", server.baseUrl().toUtf8());
        // The fixture keeps this pointer after registering the object, because the tests read the
        // recorded starts and exit codes from it.
        launcher = new RecordingLauncher;
        Get::put<ProcessLauncher>(launcher);
        argsFile = scratch.filePath("args.txt");
        installer = installerScript(argsFile);
        // The bytes served here are the same ones the tests hash with sha256Hex(installer), which
        // makes that digest the matching one for a download.
        server.reply("GET", "/files/setup.exe",
                     {200, installer, {{"Content-Type", "application/octet-stream"}}});
    }
    void TearDown() override
    {
        // Client connections close before the server goes.
        Get::reset();
        // A plain event loop run may leave deleteLater() objects alone, so their deletion is
        // forced here, while the server still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Gives the event loop time to handle the closing sockets. The server is a member and is
        // destroyed only after TearDown() returns.
        QTest::qWait(50);
        qunsetenv("TUNZO_API_BASE_URL");
    }

    // The address is the same for any version, so the one scripted reply from SetUp() serves them
    // all. minimumVersion keeps its default.
    WindowsReleaseManifest manifest(const QString &version, const QString &sha256) const
    {
        WindowsReleaseManifest m;
        m.version = version;
        m.url = server.baseUrl() + "/files/setup.exe";
        m.sha256 = sha256;
        return m;
    }
    static QString installerPath(const QString &version)
    {
        // Built from the service's own folder and naming rule, so "1.1.0" gives
        // TunzoSetup-1.1.0.exe inside the updates folder without the tests repeating that rule.
        return QDir(WindowsUpdateService::updatesFolder())
            .filePath(WindowsUpdateService::installerFileName(version));
    }
    static KeyValueContainer &store() { return KeyValueContainer::shared(); }
    // Writes the record directly, as if an earlier run had left it. This allows paths and digests
    // that a real download would not have stored.
    static void storePending(const QString &path, const QString &version, const QString &digest)
    {
        store().setValue(kPathKey, path.toStdString());
        store().setValue(kVersionKey, version.toStdString());
        store().setValue(kDigestKey, digest.toStdString());
    }
    QStringList receivedArguments() const
    {
        // The script writes one argument per line, and skipping empty parts keeps a final newline
        // from counting as an argument. The script runs in its own process, so callers poll this
        // until the list is complete.
        return QString::fromUtf8(readFile(argsFile)).split(u'\n', Qt::SkipEmptyParts);
    }

    // Declared first and therefore destroyed last, after the other members.
    LoopbackServer server;
    QTemporaryDir scratch;
    QString argsFile;
    QByteArray installer;
    RecordingLauncher *launcher = nullptr;
    CapturedLog log;
};

TEST_F(WindowsUpdateServiceTest, FetchManifestReadsTheAnswerAndRefusesBadOnes)
{
    struct Case {
        const char *name;
        ScriptedReply reply;
        bool expectManifest;
    };
    // Version and address are enough for a manifest, as the second case shows. The refused ones
    // are cut-off JSON, an array or a bare string at the top level, an empty address, a missing
    // version, and a good body under status 500.
    const Case cases[] = {
        {"complete",
         jsonReply(200, R"({"version":"1.1.0","minimumVersion":"1.0.5","url":"https://h/s.exe",)"
                        R"("sha256":"AB12","notes":"n"})"),
         true},
        {"no minimum", jsonReply(200, R"({"version":"1.1.0","url":"https://h/s.exe"})"), true},
        {"bad json", jsonReply(200, R"({"version":)"), false},
        {"array", jsonReply(200, R"([{"version":"1.1.0","url":"u"}])"), false},
        {"text body", jsonReply(200, R"("1.1.0")"), false},
        {"no url", jsonReply(200, R"({"version":"1.1.0","url":""})"), false},
        {"no version", jsonReply(200, R"({"url":"https://h/s.exe"})"), false},
        {"error status", jsonReply(500, R"({"version":"1.1.0","url":"https://h/s.exe"})"), false},
    };
    for (const auto &c : cases) {
        // Replies and recorded requests are reset so that the count of one below belongs to this
        // case alone.
        server.clearScripts();
        server.clearRequests();
        server.reply("GET", WindowsUpdateService::manifestPath, c.reply);
        WindowsUpdateService service;
        const auto m = QCoro::waitFor(service.fetchManifest());
        EXPECT_EQ(m.has_value(), c.expectManifest) << c.name;
        // Has to stop the test on failure, since the next lines read element 0 of the list.
        ASSERT_EQ(server.requests().size(), 1) << c.name;
        EXPECT_TRUE(server.requests().at(0).query.hasQueryItem("t")) << "cache-busting time stamp";
        EXPECT_FALSE(server.requests().at(0).hasHeader("authorization")) << "no bearer token";
        // The names are compared by content, not by pointer. The served digest "AB12" is expected
        // back as "ab12", so fetching also brings it to lower case.
        if (m && QLatin1String(c.name) == QLatin1String("complete")) {
            EXPECT_EQ(m->minimumVersion, "1.0.5");
            EXPECT_EQ(m->sha256, "ab12");
        }
    }
    EXPECT_TRUE(log.contains("⚠️ Windows update manifest fetch failed: "));
}

TEST_F(WindowsUpdateServiceTest, FetchManifestWithoutAServerGivesNone)
{
    // Replaces the address from SetUp() before the service exists. The request then fails at the
    // connection, without any HTTP status to judge.
    qputenv("TUNZO_API_BASE_URL",
            QByteArray("http://127.0.0.1:") + QByteArray::number(LoopbackServer::closedPort()));
    WindowsUpdateService service;
    EXPECT_FALSE(QCoro::waitFor(service.fetchManifest()).has_value());
    EXPECT_TRUE(log.contains("⚠️ Windows update manifest fetch failed: "));
}

TEST_F(WindowsUpdateServiceTest, VerifiedDownloadBecomesThePendingUpdate)
{
    // Leftovers of earlier downloads are cleared; subfolders stay.
    writeFile(QDir(WindowsUpdateService::updatesFolder()).filePath("TunzoSetup-0.9.exe.part"), "old");
    // The file listing further down leaves folders out, which is why this one is checked
    // separately.
    QDir().mkpath(QDir(WindowsUpdateService::updatesFolder()).filePath("keep"));

    WindowsUpdateService service;
    QSignalSpy progress(&service, &WindowsUpdateService::downloadProgressChanged);
    ASSERT_TRUE(QCoro::waitFor(service.downloadUpdate(manifest("1.1.0+7", sha256Hex(installer)))));

    EXPECT_TRUE(service.isUpdateReady());
    EXPECT_FALSE(service.isDownloading());
    EXPECT_EQ(service.readyVersion(), "1.1.0+7");
    EXPECT_DOUBLE_EQ(service.downloadProgress(), 1.0);
    // How many progress signals arrive depends on how the body is split on its way, so at least
    // one is all that can be required.
    EXPECT_GE(progress.count(), 1);
    EXPECT_EQ(readFile(installerPath("1.1.0+7")), installer);
    EXPECT_EQ(store().value(kPathKey), Json(installerPath("1.1.0+7").toStdString()));
    EXPECT_EQ(store().value(kVersionKey), Json("1.1.0+7"));
    // An exact list proves two things at once: the old 0.9 leftover is gone, and this download
    // left no .part file beside the finished installer.
    EXPECT_EQ(QDir(WindowsUpdateService::updatesFolder()).entryList(QDir::Files),
              QStringList{WindowsUpdateService::installerFileName("1.1.0+7")});
    EXPECT_TRUE(QFileInfo::exists(QDir(WindowsUpdateService::updatesFolder()).filePath("keep")));
    EXPECT_TRUE(log.contains("✅ Windows update 1.1.0+7 ready to install."));

    // The same version again: ready at once, nothing fetched.
    server.clearRequests();
    EXPECT_TRUE(QCoro::waitFor(service.downloadUpdate(manifest("1.1.0+7", sha256Hex(installer)))));
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(WindowsUpdateServiceTest, ChecksumMismatchOrMissingDigestDiscardsTheDownload)
{
    // The first digest has the 64 hex characters of a SHA-256 but does not match the installer;
    // the second is missing altogether. Both must end the same way, so a missing digest does not
    // mean an unchecked download.
    for (const QString &digest : {QString(64, u'0'), QString()}) {
        server.clearRequests();
        // A new service for each digest, so the second pass does not inherit state from the first
        // refusal.
        WindowsUpdateService service;
        EXPECT_FALSE(QCoro::waitFor(service.downloadUpdate(manifest("1.1.0", digest))));
        EXPECT_EQ(server.requestsTo("/files/setup.exe").size(), 1) << "downloaded, then refused";
        EXPECT_FALSE(service.isUpdateReady());
        EXPECT_FALSE(service.isDownloading());
        EXPECT_TRUE(QDir(WindowsUpdateService::updatesFolder()).entryList(QDir::Files).isEmpty())
            << "the .part file is removed";
        EXPECT_FALSE(store().contains(kPathKey));
    }
    EXPECT_TRUE(log.contains("❌ Windows update checksum mismatch, discarding download."));
}

TEST_F(WindowsUpdateServiceTest, ReusesAMatchingInstallerAndReplacesAMismatchingOne)
{
    // The file is placed without any stored keys, so its reuse rests on its content matching the
    // manifest's digest and not on a pending record.
    writeFile(installerPath("1.1.0"), installer);
    WindowsUpdateService service;
    EXPECT_TRUE(QCoro::waitFor(service.downloadUpdate(manifest("1.1.0", sha256Hex(installer)))));
    EXPECT_TRUE(server.requestsTo("/files/setup.exe").isEmpty()) << "the file in the folder is reused";

    WindowsUpdateService second;
    // Right name, wrong content: the digest check fails, and the file is fetched again and
    // overwritten.
    writeFile(installerPath("1.2.0"), "tampered");
    EXPECT_TRUE(QCoro::waitFor(second.downloadUpdate(manifest("1.2.0", sha256Hex(installer)))));
    // The count runs from the start of the test. The first service fetched nothing, so this one
    // request is the second service's.
    EXPECT_EQ(server.requestsTo("/files/setup.exe").size(), 1);
    EXPECT_EQ(readFile(installerPath("1.2.0")), installer);
}

TEST_F(WindowsUpdateServiceTest, OneDownloadAtATime)
{
    // The slow reply keeps the first download under way long enough for the second call to run
    // into it.
    server.reply("GET", "/files/slow.exe", {200, installer, {}, 300, false});
    auto m = manifest("1.1.0", sha256Hex(installer));
    m.url = server.baseUrl() + "/files/slow.exe";
    WindowsUpdateService service;
    // The task is not awaited yet. It runs up to its first suspension at the call, so the
    // downloading flag is already set on the next line.
    auto first = service.downloadUpdate(m);
    EXPECT_TRUE(service.isDownloading());
    EXPECT_FALSE(QCoro::waitFor(service.downloadUpdate(m))) << "a second call while one runs";
    // The refused call must neither cancel the first download nor change its result.
    EXPECT_TRUE(QCoro::waitFor(first));
    EXPECT_EQ(server.requestsTo("/files/slow.exe").size(), 1);
}

TEST_F(WindowsUpdateServiceTest, FailedDownloadReportsFalse)
{
    auto m = manifest("1.1.0", sha256Hex(installer));
    // No reply is scripted for this path. The digest is the correct one, so the failure comes from
    // the transfer and not from the checksum.
    m.url = server.baseUrl() + "/files/missing.exe";
    WindowsUpdateService service;
    EXPECT_FALSE(QCoro::waitFor(service.downloadUpdate(m)));
    EXPECT_FALSE(service.isDownloading());
    EXPECT_TRUE(log.contains("⚠️ Windows update download failed: "));
}

TEST_F(WindowsUpdateServiceTest, InstallerFileNameKeepsOnlySafeCharacters)
{
    EXPECT_EQ(WindowsUpdateService::installerFileName("1.2.3+4"), "TunzoSetup-1.2.3+4.exe");
    // The space and both slashes become underscores while the dots stay. Without a separator left,
    // ".." is just part of the name and cannot lead out of the folder.
    EXPECT_EQ(WindowsUpdateService::installerFileName("1.2 beta/../x"), "TunzoSetup-1.2_beta_.._x.exe");
    EXPECT_EQ(WindowsUpdateService::installerFileName(QStringLiteral("1.0\\é")), "TunzoSetup-1.0__.exe");
}

TEST_F(WindowsUpdateServiceTest, VersionWithUnsafeCharactersIsStoredAsGiven)
{
    WindowsUpdateService service;
    ASSERT_TRUE(QCoro::waitFor(service.downloadUpdate(manifest("2.0 rc/1", sha256Hex(installer)))));
    // The store has to hold the original text, because the file name cannot give it back: the
    // space and the slash both turned into "_".
    EXPECT_EQ(store().value(kVersionKey), Json("2.0 rc/1"));
    EXPECT_TRUE(QFileInfo::exists(installerPath("2.0 rc/1")));
    EXPECT_TRUE(installerPath("2.0 rc/1").endsWith("TunzoSetup-2.0_rc_1.exe"));
}

TEST_F(WindowsUpdateServiceTest, StartUpRunsANewerVerifiedInstallerWithRelaunch)
{
    // Two services share nothing but the store and the updates folder, like the run that downloads
    // and the next start of the program.
    WindowsUpdateService downloader;
    ASSERT_TRUE(QCoro::waitFor(downloader.downloadUpdate(manifest("1.1.0", sha256Hex(installer)))));

    WindowsUpdateService atStart;
    // 1.1.0 is newer than 1.0.0+1035; the large build number does not lift the installed version
    // above it.
    EXPECT_TRUE(QCoro::waitFor(atStart.applyPendingOnStartup("1.0.0+1035")));
    // The launcher records the exit request instead of ending the test program. Code 0 means the
    // program asked to leave so that the installer can work.
    EXPECT_EQ(launcher->exitCodes, QList<int>{0});
    EXPECT_FALSE(store().contains(kPathKey)) << "a pending update is tried once";
    EXPECT_FALSE(store().contains(kVersionKey));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(argsFile), 5000);
    // The file can exist before all its lines are written, so the content is polled as well. The
    // parentheses keep the commas of the list from splitting the macro's arguments.
    QTRY_COMPARE_WITH_TIMEOUT(
        receivedArguments(),
        (QStringList{"/VERYSILENT", "/SUPPRESSMSGBOXES", "/NORESTART", "/SP-", "/relaunch=1"}), 5000);
    EXPECT_TRUE(log.contains("🚀 Windows installer started (relaunch: true)."));
}

TEST_F(WindowsUpdateServiceTest, StartUpRefusesATamperedOrForeignInstaller)
{
    struct Case {
        const char *name;
        std::function<QString()> prepare; // returns the stored path
    };
    // Taken from the untouched installer. In the last two cases the content therefore matches, and
    // the location alone must cause the refusal.
    const QString digest = sha256Hex(installer);
    const Case cases[] = {
        {"tampered after download",
         [&] {
             writeFile(installerPath("1.1.0"), installer + "\nrm -rf ~\n");
             return installerPath("1.1.0");
         }},
        {"outside the updates folder",
         [&] {
             const QString path = scratch.filePath("TunzoSetup-1.1.0.exe");
             writeFile(path, installer);
             return path;
         }},
        {"link out of the updates folder",
         [&] {
             const QString target = scratch.filePath("elsewhere.exe");
             writeFile(target, installer);
             // QFile::link() does not create missing folders.
             QDir().mkpath(WindowsUpdateService::updatesFolder());
             // The stored path lies inside the updates folder, but the file it leads to does not,
             // so comparing the path's text would not be enough to refuse it.
             QFile::link(target, installerPath("1.1.0"));
             return installerPath("1.1.0");
         }},
    };
    for (const auto &c : cases) {
        const QString path = c.prepare();
        storePending(path, "1.1.0", digest);
        WindowsUpdateService service;
        EXPECT_FALSE(QCoro::waitFor(service.applyPendingOnStartup("1.0.0+1035"))) << c.name;
        EXPECT_TRUE(launcher->started.isEmpty()) << c.name;
        EXPECT_TRUE(launcher->exitCodes.isEmpty()) << c.name;
        EXPECT_FALSE(store().contains(kPathKey)) << c.name;
        // Clears the place for the next case: QFile::link() fails when the name is already taken.
        // For a link this removes the link and not its target.
        QFile::remove(installerPath("1.1.0"));
    }
    EXPECT_TRUE(QFileInfo::exists(scratch.filePath("TunzoSetup-1.1.0.exe")))
        << "a file that is not ours stays";
    EXPECT_FALSE(QFileInfo::exists(argsFile));
}

TEST_F(WindowsUpdateServiceTest, StartUpWithoutDigestRunsNothing)
{
    writeFile(installerPath("1.1.0"), installer);
    // File, path and version are all in order, so the missing digest is the one reason left to
    // refuse.
    storePending(installerPath("1.1.0"), "1.1.0", QString());
    WindowsUpdateService service;
    EXPECT_FALSE(QCoro::waitFor(service.applyPendingOnStartup("1.0.0")));
    EXPECT_TRUE(launcher->started.isEmpty());
}

TEST_F(WindowsUpdateServiceTest, StartUpDiscardsAnInstalledOrStalePendingUpdate)
{
    // One installed version equals the pending 1.1.0 and one is newer. The digest matches in both
    // passes, so the version comparison decides, and the file goes along with the keys.
    for (const char *installed : {"1.1.0", "1.2.0"}) {
        // Written anew in each pass, because the service deletes it.
        writeFile(installerPath("1.1.0"), installer);
        storePending(installerPath("1.1.0"), "1.1.0", sha256Hex(installer));
        WindowsUpdateService service;
        EXPECT_FALSE(QCoro::waitFor(service.applyPendingOnStartup(installed))) << installed;
        EXPECT_FALSE(QFileInfo::exists(installerPath("1.1.0"))) << installed;
        EXPECT_FALSE(store().contains(kPathKey));
        EXPECT_FALSE(store().contains(kVersionKey));
        EXPECT_TRUE(launcher->started.isEmpty());
    }
}

TEST_F(WindowsUpdateServiceTest, StartUpWithTheInstallerDeletedByHandOnlyClearsTheKeys)
{
    storePending(installerPath("1.1.0"), "1.1.0", sha256Hex(installer));
    WindowsUpdateService service;
    EXPECT_FALSE(QCoro::waitFor(service.applyPendingOnStartup("1.0.0")));
    EXPECT_FALSE(store().contains(kPathKey));
    EXPECT_TRUE(launcher->started.isEmpty());
    EXPECT_FALSE(QCoro::waitFor(service.applyPendingOnStartup("1.0.0"))) << "nothing pending any more";
}

TEST_F(WindowsUpdateServiceTest, QuitInstallsWithoutRelaunchAndAStartFailureKeepsRunning)
{
    WindowsUpdateService service;
    ASSERT_TRUE(QCoro::waitFor(service.downloadUpdate(manifest("1.1.0", sha256Hex(installer)))));
    EXPECT_TRUE(QCoro::waitFor(service.installOnQuit()));
    // Same switches as at start-up but without /relaunch=1, since a user who quits does not want
    // the program to come back.
    QTRY_COMPARE_WITH_TIMEOUT(receivedArguments(),
                              (QStringList{"/VERYSILENT", "/SUPPRESSMSGBOXES", "/NORESTART", "/SP-"}), 5000);
    EXPECT_FALSE(service.isUpdateReady());

    // An installer that cannot start: logged, the keys are gone, the program keeps running.
    WindowsUpdateService other;
    ASSERT_TRUE(QCoro::waitFor(other.downloadUpdate(manifest("1.2.0", sha256Hex(installer)))));
    // Taking away the right to execute leaves the bytes unchanged. The digest check still passes,
    // and the failure happens when the process is started.
    QFile::setPermissions(installerPath("1.2.0"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Forgets what the successful quit may have recorded, so the empty list below speaks for the
    // failed start.
    launcher->exitCodes.clear();
    EXPECT_FALSE(QCoro::waitFor(other.restartAndUpdate()));
    EXPECT_TRUE(launcher->exitCodes.isEmpty());
    EXPECT_FALSE(store().contains(kPathKey));
    EXPECT_TRUE(log.contains("❌ Could not start Windows installer: "));
}

TEST_F(WindowsUpdateServiceTest, ErasedStoreLeavesNothingToInstall)
{
    WindowsUpdateService service;
    ASSERT_TRUE(QCoro::waitFor(service.downloadUpdate(manifest("1.1.0", sha256Hex(installer)))));
    // Nothing is named to be kept, so the pending keys vanish while the service still holds its
    // ready state in memory. Installing must go by the store, then.
    store().clearExcept({});
    EXPECT_FALSE(QCoro::waitFor(service.restartAndUpdate()));
    EXPECT_FALSE(service.isUpdateReady()) << "the ready state is cleared";
    EXPECT_TRUE(launcher->started.isEmpty());
}

} // namespace
