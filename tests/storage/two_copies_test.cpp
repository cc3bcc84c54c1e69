// Two copies of the program on one folder: settings written by one are not overwritten by the other's stale
// copy, and counters are handed out under a lock both respect, so no number is handed out twice; also by
// separate processes taking numbers at the same time.

#include "support/storage_test_support.h"

#include "platform/cross_process_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>
#include <iostream>
#include <vector>

namespace
{

constexpr auto kCopySettingsVariable = "TUNZO_TEST_COPY_SETTINGS";
constexpr int kNumbersPerCopy = 40;

TEST(TwoCopies, SettingsOfOneAreNotOverwrittenByTheOthersStaleCopy)
{
    const QString path = KeyValueContainer::defaultFilePath();
    KeyValueContainer first(path);
    KeyValueContainer second(path); // read before the first wrote anything

    first.setValue(QStringLiteral("saved_paper_width_mm"), 58);
    ASSERT_TRUE(first.flush());
    second.setValue(QStringLiteral("_languageCodeKey"), "hi");
    second.remove(QStringLiteral("pos_skip_table_selection"));
    ASSERT_TRUE(second.flush());

    KeyValueContainer restarted(path);
    EXPECT_EQ(restarted.value(QStringLiteral("saved_paper_width_mm")), 58);
    EXPECT_EQ(restarted.value(QStringLiteral("_languageCodeKey")), "hi");
    // The second copy now reads what the first wrote.
    EXPECT_EQ(second.value(QStringLiteral("saved_paper_width_mm")), 58);
}

TEST(TwoCopies, ARaisedCounterNeverGoesDownWhenWritten)
{
    const QString key = QString::fromLatin1(StorageService::invoiceSeqKey);
    const QString path = KeyValueContainer::defaultFilePath();
    KeyValueContainer first(path);
    KeyValueContainer second(path);

    first.raise(key, 7);
    EXPECT_EQ(first.value(key), 7); // at once in memory
    second.raise(key, 12);
    ASSERT_TRUE(second.flush());
    ASSERT_TRUE(first.flush()); // its 7 is below the 12 the other copy wrote
    first.raise(key, 3);
    ASSERT_TRUE(first.flush());

    EXPECT_EQ(KeyValueContainer(path).value(key), 12);
    EXPECT_EQ(first.value(key), 12);
}

TEST(TwoCopies, ShareOneDeviceAndNeverHandOutTheSameNumber)
{
    const QString path = KeyValueContainer::defaultFilePath();
    Get::put(new KeyValueContainer(path), true);
    StorageService firstCopy;
    KeyValueContainer other(path);
    const auto otherNext = [&] {
        return other.update(QString::fromLatin1(StorageService::invoiceSeqKey), [](const Json &stored) {
            return Json((stored.is_number_integer() ? stored.get<std::int64_t>() : 0) + 1);
        });
    };

    EXPECT_EQ(firstCopy.nextInvoiceSeq(), 1);
    EXPECT_EQ(otherNext(), 2);
    EXPECT_EQ(firstCopy.nextInvoiceSeq(), 3);
    EXPECT_EQ(otherNext(), 4);

    // The device identifier the other copy made first is the one this copy uses.
    const std::optional<Json> otherDevice = other.update(QString::fromLatin1(StorageService::deviceIdKey),
                                                         [](const Json &) { return Json("dev-x1"); });
    EXPECT_EQ(firstCopy.deviceId(), QStringLiteral("dev-x1"));
    EXPECT_EQ(otherDevice, Json("dev-x1"));
}

TEST(TwoCopies, ACounterIsNeverTakenWithoutTheLock)
{
    StorageService storage;
    CrossProcessLock otherCopy(KeyValueContainer::defaultFilePath() + ".lock");
    ASSERT_TRUE(otherCopy.tryLock());
    EXPECT_THROW(storage.nextInvoiceSeq(), StorageWriteError); // never without the lock
    otherCopy.unlock();
    EXPECT_EQ(storage.nextInvoiceSeq(), 1);
}

// A settings lock file left behind by a copy that is gone (empty after a power cut, another machine's) holds
// no write: numbers are handed out and settings written.
TEST(TwoCopies, ALeftSettingsLockHoldsNoWrite)
{
    StorageService storage;
    QDir().mkpath(QFileInfo(KeyValueContainer::defaultFilePath()).absolutePath());
    std::int64_t expected = 0;
    for (const QByteArray &left : {QByteArray(), QByteArray("4242\nkudelo\nother-till\n")}) {
        QFile file(KeyValueContainer::defaultFilePath() + ".lock");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(left);
        file.close();
        EXPECT_EQ(storage.nextInvoiceSeq(), ++expected);
        storage.setLanguageCode(QStringLiteral("hi"));
        EXPECT_TRUE(KeyValueContainer::shared().flush());
    }
}

TEST(TwoCopiesChild, TakeInvoiceNumbers)
{
    if (!qEnvironmentVariableIsSet(kCopySettingsVariable))
        GTEST_SKIP() << "run by TwoCopies.ProcessesTakingNumbersAtOnceNeverShareOne";
    Get::put(new KeyValueContainer(qEnvironmentVariable(kCopySettingsVariable)), true);
    StorageService storage;
    for (int i = 0; i < kNumbersPerCopy; ++i)
        std::cout << "NUMBER " << storage.nextInvoiceSeq() << std::endl;
}

#ifdef Q_OS_UNIX
TEST(TwoCopies, ProcessesTakingNumbersAtOnceNeverShareOne)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kCopySettingsVariable, KeyValueContainer::defaultFilePath());
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int i = 0; i < 3; ++i) {
        auto copy = std::make_unique<QProcess>();
        copy->setProcessEnvironment(env);
        copy->start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=TwoCopiesChild.TakeInvoiceNumbers"});
        copies.push_back(std::move(copy));
    }
    QList<qint64> numbers;
    for (auto &copy : copies) {
        ASSERT_TRUE(copy->waitForFinished(120000));
        for (const QByteArray &line : copy->readAllStandardOutput().split('\n'))
            if (line.startsWith("NUMBER "))
                numbers << line.mid(7).toLongLong();
    }
    ASSERT_EQ(numbers.size(), 3 * kNumbersPerCopy);
    const QSet<qint64> distinct(numbers.begin(), numbers.end());
    EXPECT_EQ(distinct.size(), numbers.size());
    EXPECT_EQ(*std::max_element(numbers.begin(), numbers.end()), 3 * kNumbersPerCopy);
}
#endif

} // namespace
