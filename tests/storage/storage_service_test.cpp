/*
 * Checks what the storage service remembers, where it keeps it, and what outlives a restart or a
 * clear. Plain settings go through one shared key-value container to a JSON file, while the access
 * token and credentials go to the registered keyring. Tests that need a restart drop the container
 * with restartContainer(), so what is read next has to come from disk, or from the keyring once
 * init() has run.
 */
#include "support/storage_test_support.h"

#include "platform/dev_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace
{

// Flushes first, because a value just set may still be only in memory. A file that cannot be
// opened fails the test through EXPECT_TRUE, since ASSERT_TRUE cannot be used in a function that
// returns a value; the text returned is then empty.
QByteArray settingsFileText()
{
    KeyValueContainer::shared().flush();
    QFile file(KeyValueContainer::defaultFilePath());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(StorageServiceTest, FreshInstallationDefaults)
{
    StorageService storage;
    EXPECT_EQ(storage.languageCode(), "en");
    EXPECT_TRUE(storage.isTtsSoundEnabled());
    EXPECT_FALSE(storage.accessToken());
    EXPECT_FALSE(storage.credentials());
    EXPECT_FALSE(storage.userMobile());
    EXPECT_FALSE(storage.userFullName());
    EXPECT_FALSE(storage.lastFullSyncDate());
    EXPECT_FALSE(storage.syncSummary());
    EXPECT_FALSE(storage.lastShownOrder());
}

TEST(StorageServiceTest, InstancesShareOneContainerAndItsFile)
{
    StorageService first;
    first.setLanguageCode("hi");
    first.setTtsSoundEnabled(false);
    first.setLastFullSyncDate("2025-3-7");
    first.setSyncSummary(Json{{"at", "2025-03-07T10:00:00.000"}, {"counts", {{"menu", 3}}}});
    first.setLastShownOrder("order-9");
    first.write("saved_paper_width_mm", 58);

    // Built with no flush in between, so its values come through the shared container.
    StorageService second;
    EXPECT_EQ(second.languageCode(), "hi");
    EXPECT_FALSE(second.isTtsSoundEnabled());
    EXPECT_EQ(second.lastFullSyncDate(), "2025-3-7");
    EXPECT_EQ(second.syncSummary()->at("counts").at("menu"), 3);
    EXPECT_EQ(second.lastShownOrder(), "order-9");
    EXPECT_EQ(second.read("saved_paper_width_mm"), 58);

    // The exact key names reach the file, which only its user may read.
    const Json onDisk = Json::parse(settingsFileText().toStdString());
    for (const char *key : {"_languageCodeKey", "_ttsSoundEnabledKey", "_lastFullSyncDate", "_syncSummary",
                            "_lastShownOrderKey", "saved_paper_width_mm"})
        EXPECT_TRUE(onDisk.contains(key)) << key;
    // Both owner rights must be set, while a single group or other bit is enough to fail.
    const auto rights = QFileInfo(KeyValueContainer::defaultFilePath()).permissions();
    EXPECT_TRUE(rights.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_FALSE(rights & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                           QFileDevice::WriteOther));

    restartContainer();
    EXPECT_EQ(StorageService().languageCode(), "hi");
}

TEST(StorageServiceTest, GuestNameFallsBackToTheOlderKeyAndSetUserInfoWritesBoth)
{
    StorageService storage;
    storage.write("user_name", "Asha");
    storage.write("user_mobile", "9000000001");
    EXPECT_EQ(storage.userFullName(), "Asha");
    EXPECT_EQ(storage.userMobile(), "9000000001");

    QStringList log;
    // The sink captures a local list by reference, so it is reset before the list goes out of
    // scope.
    DevLog::setSink([&](const QString &line) { log << line; });
    storage.setUserInfo({"Ravi", "9000000002"});
    DevLog::setSink(nullptr);

    EXPECT_EQ(storage.userFullName(), "Ravi");
    EXPECT_EQ(storage.userMobile(), "9000000002");
    for (const char *key : {"_userFullName", "user_name"})
        EXPECT_EQ(storage.read(key), "Ravi") << key;
    for (const char *key : {"_userMobile", "user_mobile"})
        EXPECT_EQ(storage.read(key), "9000000002") << key;
    // "Ravi" keeps its first letter, and the ten-digit number its last four digits behind six
    // stars. Comparing whole lists also demands that exactly one line was logged.
    EXPECT_EQ(log, QStringList{"User Info Saved: [R***, ******0002]"}) << "the guest stays masked in the log";
}

TEST(StorageServiceTest, TokenAndCredentialsLiveInTheKeyringNotInTheFile)
{
    auto &keyring = registerMemoryKeyring();
    StorageService storage;
    // The task is kept and awaited later, so the next line reads the token before the keyring
    // write has been waited for.
    auto pending = storage.setAccessToken("tok-secret-1");
    EXPECT_EQ(StorageService().accessToken(), "tok-secret-1"); // readable at once
    await(std::move(pending));
    await(storage.setCredentials({"owner", "pa55-secret"}));

    EXPECT_EQ(keyring.entries().value("_accessTokenKey"), "tok-secret-1");
    EXPECT_TRUE(keyring.entries().contains("_credentialsKey"));
    const QByteArray file = settingsFileText();
    EXPECT_FALSE(file.contains("tok-secret-1"));
    EXPECT_FALSE(file.contains("pa55-secret"));

    // A later start reads them back from the keyring.
    restartContainer();
    // The getter does not ask the keyring itself: the token is empty until init() has loaded it.
    EXPECT_FALSE(StorageService().accessToken());
    await(StorageService::init());
    EXPECT_EQ(StorageService().accessToken(), "tok-secret-1");
    EXPECT_EQ(StorageService().credentials(), (QStringList{"owner", "pa55-secret"}));
}

TEST(StorageServiceTest, WithoutAKeyringSecretsLastOnlyForThisRun)
{
    auto &keyring = registerMemoryKeyring();
    keyring.setAvailable(false);
    StorageService storage;
    await(storage.setAccessToken("tok-2"));
    await(storage.setCredentials({"owner", "pw"}));
    EXPECT_EQ(storage.accessToken(), "tok-2");
    EXPECT_FALSE(settingsFileText().contains("tok-2"));

    restartContainer();
    await(StorageService::init());
    EXPECT_FALSE(StorageService().accessToken());
    EXPECT_FALSE(StorageService().credentials());
}

TEST(StorageServiceTest, ClearStorageErasesTheSessionButKeepsDeviceData)
{
    auto &keyring = registerMemoryKeyring();
    StorageService storage;
    await(storage.setAccessToken("tok"));
    await(storage.setCredentials({"owner", "pw"}));
    storage.setUserInfo({"Ravi", "9000000002"});
    storage.setLanguageCode("hi");
    storage.setTtsSoundEnabled(false);
    storage.setLastFullSyncDate("2025-3-7");
    storage.write("saved_thermal_printer", "Printer 1");
    // Taken before the clear as the reference: if the invoice number here is 1, the next one must
    // be 2, not 1 again.
    const QString device = storage.deviceId();
    const auto outboxSeq = storage.nextOutboxSeq();
    const auto invoiceSeq = storage.nextInvoiceSeq();

    await(storage.clearStorage());

    EXPECT_FALSE(storage.accessToken());
    EXPECT_FALSE(storage.credentials());
    EXPECT_FALSE(storage.userMobile());
    EXPECT_FALSE(storage.userFullName());
    EXPECT_FALSE(storage.lastFullSyncDate());
    EXPECT_EQ(storage.languageCode(), "en");
    EXPECT_TRUE(storage.isTtsSoundEnabled());
    EXPECT_TRUE(storage.read("saved_thermal_printer").is_null());
    // An entry left here could bring the old session back at the next init().
    EXPECT_TRUE(keyring.entries().isEmpty());
    // Device data stays, so no client identifier or invoice number is handed out twice.
    EXPECT_EQ(storage.deviceId(), device);
    EXPECT_EQ(storage.nextOutboxSeq(), outboxSeq + 1);
    EXPECT_EQ(storage.nextInvoiceSeq(), invoiceSeq + 1);
}

TEST(StorageServiceTest, DamagedSettingsFileStartsWithDefaults)
{
    const QString path = KeyValueContainer::defaultFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The object is cut off before its closing brace. Its language is still legible, yet "en" is
    // expected: nothing is taken from a file that does not parse.
    file.write("{\"_languageCodeKey\": \"hi\", ");
    file.close();

    StorageService storage;
    EXPECT_EQ(storage.languageCode(), "en");
    storage.setLanguageCode("hi");
    // No flush is called, so the value has to be on disk by the time the container is gone.
    restartContainer();
    EXPECT_EQ(StorageService().languageCode(), "hi");
}

} // namespace
