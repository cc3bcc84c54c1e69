// The real program, started as its own process, ends by SIGTERM or SIGINT the way closing its window ends it:
// its event loop quits, the local database is closed with its checkpoint, and the process exits normally.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

namespace
{

class TerminationSignal : public testing::TestWithParam<int>
{
};

TEST_P(TerminationSignal, EndsTheProgramCleanlyWithItsCheckpoint)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_DOCUMENTS_DIR"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A backend that refuses at once: nothing leaves the machine.
    environment.insert(QStringLiteral("TUNZO_API_BASE_URL"), QStringLiteral("http://127.0.0.1:9"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QDir(QStringLiteral(TUNZO_BIN_DIR)).filePath(QStringLiteral("kudelo")), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const QString database = QDir(home.path()).filePath(QStringLiteral("Documents/tunzo_local.db"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(database); }, 30000)) << "the program started";

    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), GetParam()), 0);

    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "not ended by the signal";
    EXPECT_EQ(program.exitCode(), 0);
    // The closing checkpoint folds the write-ahead log into the database file.
    EXPECT_EQ(QFileInfo(database + QStringLiteral("-wal")).size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Host, TerminationSignal, testing::Values(SIGTERM, SIGINT),
                         [](const auto &info) { return info.param == SIGTERM ? "Sigterm" : "Sigint"; });

} // namespace
