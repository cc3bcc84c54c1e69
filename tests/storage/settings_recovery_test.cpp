// A damaged settings file is kept aside and the last good copy takes its place, so the device identifier and
// its counters go on; a device identifier or number that cannot reach the disk is never handed out.

#include "support/storage_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace
{

QString settingsPath()
{
    return KeyValueContainer::defaultFilePath();
}

void writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QByteArray textOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The damaged files kept beside the settings: "settings-damaged-<time>.json",
// "settings.json-damaged-<time>.bak".
QStringList keptSettingsFiles()
{
    return QDir(QFileInfo(settingsPath()).absolutePath())
        .entryList(QDir::Files, QDir::Name)
        .filter(QStringLiteral("-damaged-"));
}

// A device with a history: its identifier, three invoice numbers and a language, on disk.
struct Device {
    QString id;
    std::int64_t invoiceSeq;
};

Device useDevice()
{
    StorageService storage;
    Device device{storage.deviceId(), 0};
    for (int i = 0; i < 3; ++i)
        device.invoiceSeq = storage.nextInvoiceSeq();
    storage.setLanguageCode(QStringLiteral("hi"));
    EXPECT_TRUE(KeyValueContainer::shared().flush());
    restartContainer();
    return device;
}

TEST(SettingsRecovery, ADamagedFileIsKeptAndTheLastGoodCopyGoesOn)
{
    const Device device = useDevice();
    writeText(settingsPath(), "{\"_deviceIdKey\": \"dev-");
    const QByteArray damaged = textOf(settingsPath());

    StorageService storage;
    EXPECT_EQ(storage.deviceId(), device.id);
    EXPECT_EQ(storage.nextInvoiceSeq(), device.invoiceSeq + 1); // never restarted for this device
    EXPECT_EQ(storage.languageCode(), QStringLiteral("hi"));
    ASSERT_EQ(keptSettingsFiles().size(), 1);
    EXPECT_EQ(textOf(QFileInfo(settingsPath()).absolutePath() + u'/' + keptSettingsFiles().first()), damaged);

    // The file itself is whole again.
    restartContainer();
    EXPECT_EQ(StorageService().nextInvoiceSeq(), device.invoiceSeq + 2);
}

TEST(SettingsRecovery, AMissingFileIsRestoredFromItsCopy)
{
    const Device device = useDevice();
    QFile::remove(settingsPath());
    EXPECT_EQ(StorageService().deviceId(), device.id);
    EXPECT_EQ(StorageService().nextInvoiceSeq(), device.invoiceSeq + 1);
}

TEST(SettingsRecovery, BothDamagedStartAFreshDeviceAndKeepBothFiles)
{
    const Device device = useDevice();
    writeText(settingsPath(), "not json");
    writeText(settingsPath() + ".bak", "{broken");

    StorageService storage;
    EXPECT_NE(storage.deviceId(), device.id); // a new device: its numbers may start again
    EXPECT_EQ(storage.nextInvoiceSeq(), 1);
    EXPECT_EQ(keptSettingsFiles().size(), 2);
}

TEST(SettingsRecovery, ADeviceIdThatCannotReachTheDiskIsNeverHandedOut)
{
    // The settings folder's place is taken by a plain file: nothing can be written below it.
    const QString blocker = QFileInfo(settingsPath()).absolutePath() + "/blocked";
    writeText(blocker, "a file, not a folder");
    Get::put(new KeyValueContainer(blocker + "/settings.json"), true);

    StorageService storage;
    EXPECT_THROW(storage.deviceId(), StorageWriteError);
    EXPECT_THROW(storage.deviceId(), StorageWriteError); // not the one that failed, from memory
    EXPECT_TRUE(storage.read(StorageService::deviceIdKey).is_null());
}

TEST(SettingsRecovery, ACounterThatCannotReachTheDiskIsNeverHandedOut)
{
    StorageService storage;
    const QString device = storage.deviceId();
    EXPECT_EQ(storage.nextOutboxSeq(), 1);

    // The last good copy cannot be written from now on: its place is taken by a folder.
    QFile::remove(settingsPath() + ".bak");
    QDir().mkpath(settingsPath() + ".bak");
    EXPECT_THROW(storage.nextOutboxSeq(), StorageWriteError);
    EXPECT_EQ(storage.read(StorageService::outboxSeqKey), 1); // memory unchanged too

    // Once the disk takes writes again the numbers go on, never repeating one.
    QDir().rmdir(settingsPath() + ".bak");
    EXPECT_GT(storage.nextOutboxSeq(), 1);
    EXPECT_EQ(storage.deviceId(), device);
}

} // namespace
