/*
 * Covers saving bytes under a suggested name, from cleaning that name to the path returned and the
 * error text of a failed save. The saves are coroutines, so the tests block on them with
 * QCoro::waitFor, and they write real files into the folder the helper names.
 */
#include "gui/helpers/file_download_helper.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace
{

TEST(FileDownloadHelper, SafeFileNames)
{
    // "../../etc/passwd" shows the rules together: each slash becomes "_", each double dot shrinks
    // to one and the leading dot goes, leaving "_._etc_passwd". A name with nothing left becomes
    // "download".
    const std::pair<const char *, const char *> cases[] = {
        {"orders.csv", "orders.csv"},
        {"../../etc/passwd", "_._etc_passwd"},
        {"..\\..\\boot.ini", "_._boot.ini"},
        {"C:\\Windows\\x.exe", "C__Windows_x.exe"},
        {"report..final.pdf", "report.final.pdf"},
        {"..", "download"},
        {"", "download"},
        {".hidden", "hidden"},
        {"a|b?.csv", "a_b_.csv"},
    };
    for (const auto &[in, out] : cases) {
        const QString name = FileDownloadHelper::safeFileName(QString::fromLatin1(in));
        EXPECT_EQ(name, QString::fromLatin1(out)) << in;
        EXPECT_FALSE(name.contains(u'/') || name.contains(u'\\') || name.contains(QLatin1String("..")));
    }
}

TEST(FileDownloadHelper, WritesIntoTheDownloadsFolderReplacingAnOldFile)
{
    const QString folder = FileDownloadHelper::downloadFolder();
    ASSERT_FALSE(folder.isEmpty());
    QDir().mkpath(folder);
    const QString first = QCoro::waitFor(FileDownloadHelper::downloadFile("old contents", "orders.csv"));
    const QString path = QCoro::waitFor(FileDownloadHelper::downloadFile("a,b\n1,2\n", "orders.csv"));
    // Equal paths show that the second save reuses the name instead of adding a numbered copy.
    EXPECT_EQ(first, path);
    EXPECT_EQ(path, folder + "/orders.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "a,b\n1,2\n");
}

TEST(FileDownloadHelper, ServerNamesCannotLeaveTheFolder)
{
    const QString path = QCoro::waitFor(FileDownloadHelper::downloadFile("x", "../outside.csv"));
    EXPECT_EQ(QFileInfo(path).absolutePath(),
              QFileInfo(FileDownloadHelper::downloadFolder()).absoluteFilePath());
}

// The error text of a failing save (empty when it succeeded).
QCoro::Task<QString> failureOf(QByteArray bytes, QString name)
{
    // The parameters are taken by value, so the coroutine holds its own copies while it is
    // suspended.
    try {
        co_await FileDownloadHelper::downloadFile(bytes, name);
    } catch (const std::runtime_error &e) {
        co_return QString::fromUtf8(e.what());
    }
    co_return QString();
}

TEST(FileDownloadHelper, FailureCarriesTheOneErrorText)
{
    const QString folder = FileDownloadHelper::downloadFolder();
    QDir().mkpath(folder + "/taken.csv"); // a folder where the file should go
    const QString error = QCoro::waitFor(failureOf("x", "taken.csv"));
    // Just the prefix is compared, leaving the reason after it open.
    EXPECT_TRUE(error.startsWith("Failed to save/share file: ")) << error.toStdString();
}

} // namespace
