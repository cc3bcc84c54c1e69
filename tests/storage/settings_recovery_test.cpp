// A damaged settings file is kept aside and the last good copy takes its place, so the device identifier and
// its counters go on; a device identifier or number that cannot reach the disk is never handed out.

#include "support/storage_test_support.h"
#include "support/wait_until.h"

#include "localization/app_translations.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "shell/settings_reset_notice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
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

// Settings that cannot be read at all start afresh, and the user is told what was reset and where the damaged
// file went, at each start until the notice's OK is pressed; settings read from the last good copy, or a
// first start, tell nothing.
struct ResetCase {
    const char *name;
    bool used;              // a device with a history first
    const char *file;       // what the file then holds; null: removed, "" left as it is
    const char *copy;       // the same for its last good copy
    const char *keptPrefix; // the kept file named in the notice; null: no notice
};

class SettingsReset : public testing::TestWithParam<ResetCase>
{
};

QString noticeText()
{
    if (!waitUntil([] { return Navigator::instance().isDialogOpen(); }, 500))
        return {};
    QStringList texts;
    for (QLabel *label : Navigator::instance().topDialog()->content()->findChildren<QLabel *>())
        texts << label->text();
    return texts.join(u'\n');
}

TEST_P(SettingsReset, IsToldUntilItsOkIsPressed)
{
    const ResetCase &c = GetParam();
    Translator::instance().setTable(AppTranslations::keys());
    Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
    if (c.used)
        useDevice();
    for (const auto &[path, text] :
         {std::pair{settingsPath(), c.file}, std::pair{QString(settingsPath() + ".bak"), c.copy}}) {
        if (!text)
            QFile::remove(path);
        else if (*text)
            writeText(path, text);
    }

    tellSettingsReset();
    const QString told = noticeText();
    if (!c.keptPrefix) {
        EXPECT_EQ(told, "");
        return;
    }
    EXPECT_TRUE(told.contains("the receipt printer")) << told.toStdString();
    EXPECT_TRUE(told.contains("new device code")) << told.toStdString();
    EXPECT_TRUE(told.contains("kept as " + QString::fromLatin1(c.keptPrefix))) << told.toStdString();

    Navigator::instance().closeDialog(); // closed from elsewhere: not read
    restartContainer();
    tellSettingsReset();
    ASSERT_FALSE(noticeText().isEmpty()) << "not told again at the next start";
    QTest::mouseClick(
        Navigator::instance().topDialog()->content()->findChild<QPushButton *>("userDialogPrimary"),
        Qt::LeftButton);
    ASSERT_TRUE(waitUntil([] { return !KeyValueContainer::shared().resetFrom(); }));
    ASSERT_TRUE(waitUntil([] { return !Navigator::instance().isDialogOpen(); }));
    restartContainer();
    tellSettingsReset();
    EXPECT_EQ(noticeText(), "");
}

INSTANTIATE_TEST_SUITE_P(
    SettingsRecovery, SettingsReset,
    testing::Values(ResetCase{"BothDamaged", true, "not json", "{broken", "settings-damaged-"},
                    ResetCase{"CopyDamagedAndFileGone", true, nullptr, "{broken", "settings.json-damaged-"},
                    ResetCase{"FileDamagedAndCopyGood", true, "not json", "", nullptr},
                    ResetCase{"FirstStart", false, nullptr, nullptr, nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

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
