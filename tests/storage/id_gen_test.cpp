/*
 * Checks the numbers and names given to offline work: base-36 text, outbox identifiers,
 * provisional order numbers, device codes and invoice numbers. An identifier joins the device
 * identifier, the creation time in base 36 and a sequence number, and the other names are cut from
 * its parts. The device identifier and both counters live in the key-value container, so several
 * tests write a stored value directly and then look at the next number. Exact expectations such as
 * a first sequence of 1 need a store that starts out empty.
 */
#include "support/storage_test_support.h"

#include "services/storage_service/base36.h"
#include "services/storage_service/id_gen.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace
{

TEST(Base36Test, DigitsAndLetters)
{
    // The cases sit on both sides of each change in length: 1295 is 35 * 36 + 35, hence "zz", and
    // 1296 is 36 * 36, hence "100". The largest 64-bit value needs 13 digits.
    const struct {
        std::uint64_t value;
        const char *text;
    } cases[] = {
        {0, "0"},
        {9, "9"},
        {10, "a"},
        {35, "z"},
        {36, "10"},
        {1295, "zz"},
        {1296, "100"},
        {4294967295u, "1z141z3"},
        {1741305600000, "m7y0e800"},
        {UINT64_MAX, "3w5e11264sgsf"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(toBase36(c.value), c.text) << c.value;
}

TEST(IdGenTest, ProvisionalOrderNumbers)
{
    // The number is whatever follows the last dash, in capitals. Without a dash the whole
    // identifier is used, and a dash at the end leaves nothing after the prefix.
    const struct {
        const char *clientId;
        const char *number;
    } cases[] = {
        {"dev-abc-m7xn8lc0-z", "OFFLINE-Z"},
        {"dev-abc-m7xn8lc0-10", "OFFLINE-10"},
        {"nodash", "OFFLINE-NODASH"},
        {"ends-with-", "OFFLINE-"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IdGen::provisionalOrderNumber(c.clientId), c.number) << c.clientId;
}

TEST(IdGenTest, DeviceCodes)
{
    const struct {
        const char *deviceId;
        const char *code;
    } cases[] = {
        {"dev-m7xn8lc0abc1z", "BC1Z"},
        {"dev-a-b", "EVAB"}, // letters and digits only: "devab", its last four
        {"x-y", "XY"},
        {"", ""},
        {"dev-ab\u00e9cd", "ABCD"}, // not ASCII: dropped
    };
    for (const auto &c : cases)
        EXPECT_EQ(IdGen::deviceCode(QString::fromUtf8(c.deviceId)), c.code) << c.deviceId;
}

TEST(IdGenTest, FirstIdentifierOfAFreshInstallation)
{
    const OutboxId id = IdGen::next();
    EXPECT_EQ(id.seq, 1);
    // One dash lies inside the device identifier, after "dev"; the other two set off the time and
    // the sequence.
    EXPECT_EQ(id.id.count('-'), 3);

    const QString device = StorageService().deviceId();
    EXPECT_TRUE(QRegularExpression("^dev-[0-9a-z]+$").match(device).hasMatch()) << device.toStdString();
    EXPECT_EQ(id.id, device + "-" + toBase36(id.createdAt) + "-1");
    EXPECT_NEAR(static_cast<double>(id.createdAt), static_cast<double>(QDateTime::currentMSecsSinceEpoch()),
                5000);
    EXPECT_EQ(IdGen::provisionalOrderNumber(id.id), "OFFLINE-1");

    const QString code = IdGen::deviceCode(device);
    EXPECT_TRUE(QRegularExpression("^[0-9A-Z]{4}$").match(code).hasMatch());
    EXPECT_TRUE(device.toUpper().endsWith(code));
}

TEST(IdGenTest, InvoiceNumbersArePaddedToSixDigitsAndNeverCut)
{
    const QString code = IdGen::deviceCode(StorageService().deviceId());
    EXPECT_EQ(IdGen::nextInvoiceNumber(), code + "-000001");
    // The stored value is the last number used, so the next one is 1000000. Six digits are a
    // minimum width: cutting the seventh would repeat an earlier number.
    StorageService().write("_invoiceSeqKey", 999999);
    EXPECT_EQ(IdGen::nextInvoiceNumber(), code + "-1000000");
}

TEST(IdGenTest, StoredEmptyDeviceIdentifierIsReplaced)
{
    StorageService storage;
    storage.write("_deviceIdKey", "");
    const QString id = storage.deviceId();
    EXPECT_TRUE(id.startsWith("dev-"));
    EXPECT_GT(id.size(), 4);
    // The second read must return the same identifier, which shows that the replacement was stored
    // and not made afresh on each call.
    EXPECT_EQ(storage.deviceId(), id);
}

TEST(IdGenTest, CountersAndDeviceSurviveARestartWithoutAGracefulSave)
{
    const QString device = StorageService().deviceId();
    for (int i = 0; i < 3; ++i)
        IdGen::next();
    IdGen::nextInvoiceNumber();

    // What is on disk right now, as a process started after a crash would read it.
    KeyValueContainer fromDisk(KeyValueContainer::defaultFilePath());
    // A second container reads the file itself, so values held only in the first one's memory
    // would be missing here.
    EXPECT_EQ(fromDisk.value("_deviceIdKey"), device.toStdString());
    EXPECT_EQ(fromDisk.value("_outboxSeqKey"), 3);
    EXPECT_EQ(fromDisk.value("_invoiceSeqKey"), 1);

    restartContainer();
    EXPECT_EQ(IdGen::next().seq, 4);
    EXPECT_EQ(StorageService().deviceId(), device);
    EXPECT_EQ(StorageService().nextInvoiceSeq(), 2);
}

TEST(IdGenTest, IdentifiersMadeInOneMillisecondDifferBySequence)
{
    QSet<QString> ids;
    std::int64_t lastSeq = 0;
    for (int i = 0; i < 50; ++i) {
        const OutboxId id = IdGen::next();
        // The sequence grows by one per call whatever the clock says, so identifiers stay distinct
        // even when their time part is equal.
        EXPECT_EQ(id.seq, lastSeq + 1);
        lastSeq = id.seq;
        ids.insert(id.id);
    }
    EXPECT_EQ(ids.size(), 50);
}

} // namespace

namespace
{

TEST(IdGenTest, ANumberThatCannotBeStoredIsNotHandedOut)
{
    // A plain file where the settings folder should be: nothing can be written.
    const QString blocker = QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + "/blocker";
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The settings path runs through a plain file, so its folder cannot be created and every save
    // fails.
    Get::put(new KeyValueContainer(blocker + "/settings.json"), true);

    EXPECT_THROW(IdGen::next(), StorageWriteError);
    EXPECT_THROW(IdGen::nextInvoiceNumber(), StorageWriteError);
    // After the failed save the counter must read as absent or 0, so the number that was refused
    // does not count as used.
    EXPECT_TRUE(StorageService().read("_outboxSeqKey").is_null() ||
                StorageService().read("_outboxSeqKey") == 0);
}

} // namespace
