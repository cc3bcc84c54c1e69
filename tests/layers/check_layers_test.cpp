// scripts/check-layers: the tree passes; an include that runs to a higher level, or from one feature area
// into another's files, and a service look-up in a features view or widget, fail unless listed as an
// exception; a listed exception that no longer exists fails too, so the lists only shrink.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

struct CheckResult {
    int exitCode = -1;
    QString output;
};

CheckResult runCheck(const QStringList &arguments = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("/usr/bin/python3"),
                  QStringList{QStringLiteral(TUNZO_SOURCE_DIR "/scripts/check-layers")} + arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

// A small app/ tree: a records header, a page frame that includes it, and the given extra files.
class PlantedTree : public testing::Test
{
protected:
    void write(const QString &path, const QByteArray &text)
    {
        const QString full = _dir.filePath(QStringLiteral("app/") + path);
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    CheckResult check(const QByteArray &exceptions = {}, const QByteArray &lookupExceptions = {})
    {
        write(QStringLiteral("../exceptions.txt"), exceptions);
        write(QStringLiteral("../lookups.txt"), lookupExceptions);
        return runCheck({QStringLiteral("--app"), _dir.filePath(QStringLiteral("app")),
                         QStringLiteral("--exceptions"), _dir.filePath(QStringLiteral("exceptions.txt")),
                         QStringLiteral("--lookup-exceptions"),
                         _dir.filePath(QStringLiteral("lookups.txt"))});
    }

    void SetUp() override
    {
        write(QStringLiteral("core/models/record.h"), "#pragma once\n");
        write(QStringLiteral("features/admin/orders/controller/board.h"), "#pragma once\n");
        write(QStringLiteral("gui/frame/frame.cpp"),
              "#include \"core/models/record.h\"\n#include <QWidget>\n");
    }

    QTemporaryDir _dir;
};

} // namespace

TEST(CheckLayers, PassesOnTheTree)
{
    const CheckResult result = runCheck();
    EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
}

TEST_F(PlantedTree, DownwardIncludesPass)
{
    const CheckResult result = check();
    EXPECT_EQ(result.exitCode, 0) << result.output.toStdString();
}

TEST_F(PlantedTree, UpwardIncludeFails)
{
    write(QStringLiteral("core/models/record.cpp"),
          "#include \"core/models/record.h\"\n#include \"features/admin/orders/controller/board.h\"\n");
    const CheckResult result = check();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.output.contains(
        QStringLiteral("core/models/record.cpp -> features/admin/orders/controller/board.h")))
        << result.output.toStdString();
}

TEST_F(PlantedTree, ShellMayIncludeEveryLevelButNoLevelIncludesIt)
{
    write(QStringLiteral("shell/root_binding.cpp"),
          "#include \"features/admin/orders/controller/board.h\"\n");
    write(QStringLiteral("shell/root_binding.h"), "#pragma once\n");
    EXPECT_EQ(check().exitCode, 0);
    write(QStringLiteral("features/admin/orders/controller/board.cpp"),
          "#include \"shell/root_binding.h\"\n");
    EXPECT_EQ(check().exitCode, 1);
}

// The first folder names the level, whatever lies below it; a source file in no level's folder fails.
TEST_F(PlantedTree, TheFirstFolderIsTheLevel)
{
    write(QStringLiteral("gui/anything/deep/part.cpp"), "#include \"session/state.h\"\n");
    write(QStringLiteral("session/state.h"), "#pragma once\n");
    EXPECT_EQ(check().exitCode, 0);
    write(QStringLiteral("session/state.cpp"), "#include \"gui/anything/deep/part.h\"\n");
    write(QStringLiteral("gui/anything/deep/part.h"), "#pragma once\n");
    const CheckResult upward = check();
    EXPECT_EQ(upward.exitCode, 1);
    EXPECT_TRUE(upward.output.contains(QStringLiteral("session/state.cpp -> gui/anything/deep/part.h")))
        << upward.output.toStdString();

    write(QStringLiteral("session/state.cpp"), "\n");
    write(QStringLiteral("loose.cpp"), "\n");
    const CheckResult unplaced = check();
    EXPECT_EQ(unplaced.exitCode, 1);
    EXPECT_TRUE(unplaced.output.contains(QStringLiteral("in no level's folder: loose.cpp")))
        << unplaced.output.toStdString();
}

TEST_F(PlantedTree, ListedExceptionPassesAndAStaleOneFails)
{
    write(QStringLiteral("gui/frame/bar.cpp"), "#include \"features/admin/orders/controller/board.h\"\n");
    EXPECT_EQ(check("# waits\ngui/frame/bar.cpp -> features/admin/orders/controller/board.h\n").exitCode, 0);

    write(QStringLiteral("gui/frame/bar.cpp"), "\n");
    const CheckResult stale = check("gui/frame/bar.cpp -> features/admin/orders/controller/board.h\n");
    EXPECT_EQ(stale.exitCode, 1);
    EXPECT_TRUE(stale.output.contains(QStringLiteral("no longer included"))) << stale.output.toStdString();
}

// A feature area includes its own parts and the levels below, never another area's files (controller/,
// view/, widgets/ or a flat area's files); the admin areas are features/admin/<x>, the others features/<y>.
TEST_F(PlantedTree, AFeatureAreaDoesNotReachIntoAnothersFiles)
{
    write(QStringLiteral("features/admin/orders/view/board_page.h"), "#pragma once\n");
    write(QStringLiteral("features/admin/orders/widgets/order_chip.h"), "#pragma once\n");
    write(QStringLiteral("features/app_update/update_repository.h"), "#pragma once\n");
    write(QStringLiteral("features/admin/orders/view/board_page.cpp"),
          "#include \"features/admin/orders/controller/board.h\"\n"
          "#include \"features/admin/orders/widgets/order_chip.h\"\n");
    EXPECT_EQ(check().exitCode, 0);

    struct Case {
        const char *includer;
        const char *target;
    };
    const Case cases[] = {
        {"features/waiter/view/tabs.cpp", "features/admin/orders/view/board_page.h"},
        {"features/waiter/view/tabs.cpp", "features/admin/orders/widgets/order_chip.h"},
        {"features/admin/support/about.cpp", "features/app_update/update_repository.h"},
        {"features/admin/dashboard/controller/home.cpp", "features/admin/orders/controller/board.h"},
        {"features/notifications/widgets/badge.cpp", "features/admin/orders/controller/board.h"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.includer);
        write(QString::fromLatin1(c.includer), QByteArray("#include \"") + c.target + "\"\n");
        const QString edge =
            QString::fromLatin1(c.includer) + QStringLiteral(" -> ") + QString::fromLatin1(c.target);
        const CheckResult planted = check();
        EXPECT_EQ(planted.exitCode, 1);
        EXPECT_TRUE(planted.output.contains(QStringLiteral("include into another feature area: ") + edge))
            << planted.output.toStdString();
        EXPECT_EQ(check(edge.toUtf8() + "\n").exitCode, 0) << "a listed include waits";
        write(QString::fromLatin1(c.includer), "\n");
    }
}

// The registry is used by controllers, the shell and the levels below; a page's parts are handed what they
// show, so a look-up in a features view/ or widgets/ file fails unless it is a listed exception.
TEST_F(PlantedTree, AViewOrWidgetLooksNothingUp)
{
    const QByteArray lookup = "auto *board = Get::maybeFind<Board>();\n";
    write(QStringLiteral("features/admin/orders/controller/board.cpp"), lookup);
    write(QStringLiteral("shell/app_routes.cpp"), "Get::put<Board>(new Board, false);\n");
    write(QStringLiteral("gui/frame/frame.cpp"), "// Get::find<Board>() in a comment is no call\n" + lookup);
    write(QStringLiteral("features/admin/orders/view/page.cpp"), "// Get::find<Board>() is not used here\n");
    EXPECT_EQ(check().exitCode, 0);

    for (const char *part :
         {"features/admin/orders/view/desktop/page.cpp", "features/waiter/widgets/tab.h"}) {
        SCOPED_TRACE(part);
        write(QString::fromLatin1(part), lookup);
        const QString call = QString::fromLatin1(part) + QStringLiteral(": Get::maybeFind<Board>");
        const CheckResult planted = check();
        EXPECT_EQ(planted.exitCode, 1);
        EXPECT_TRUE(planted.output.contains(call)) << planted.output.toStdString();
        EXPECT_EQ(check({}, call.toUtf8() + "\n").exitCode, 0) << "a listed look-up waits";
        write(QString::fromLatin1(part), "\n");
        const CheckResult stale = check({}, call.toUtf8() + "\n");
        EXPECT_EQ(stale.exitCode, 1);
        EXPECT_TRUE(stale.output.contains(QStringLiteral("no longer looked up")))
            << stale.output.toStdString();
    }
}
