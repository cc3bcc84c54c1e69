#include "app_services/printing/bluetooth_printer_channel.h"
#include "platform/audio_player.h"
#include "platform/dev_log.h"
#include "platform/optional_module.h"
#include "support/await_task.h"

#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>
#include <utility>

namespace
{

// The libraries the modules keep out of the program's start: loading them with the application library cost
// about as much as the rest of the start.
TEST(OptionalModule, TheApplicationLibraryDoesNotLinkWhatTheModulesLoad)
{
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"),
                  {QStringLiteral("-d"), QStringLiteral(TUNZO_BIN_DIR "/data/libapp.so")});
    ASSERT_TRUE(readelf.waitForFinished(30000));
    const QString needed = QString::fromLocal8Bit(readelf.readAllStandardOutput());
    ASSERT_TRUE(needed.contains("libQt6Core")) << needed.toStdString();
    for (const char *library :
         {"libQt6Multimedia", "libQt6Bluetooth", "libcups", "libqrencode", "librlottie", "libqt6keychain",
          "libQt6WebSockets", "libQt6PrintSupport", "libsqlite3", "libQt6Svg", "libQt6Network"})
        EXPECT_FALSE(needed.contains(QString::fromLatin1(library))) << library;
}

TEST(OptionalModule, TheModulesLoadFromBesideTheLibrary)
{
    EXPECT_NE(OptionalModule::resolve(QStringLiteral("tunzo_audio"), "tunzoCreateAudioPlayer"), nullptr);
    for (const auto &[module, entry] : {std::pair{"tunzo_bluetooth", "tunzoCreateBluetoothPrinterChannel"},
                                        std::pair{"tunzo_qr_code", "tunzoEncodeQrCode"},
                                        std::pair{"tunzo_lottie", "tunzoLoadLottieAnimation"},
                                        std::pair{"tunzo_keychain", "tunzoCreateCredentialStore"},
                                        std::pair{"tunzo_websocket", "tunzoCreateWebSocketTransport"},
                                        std::pair{"tunzo_network", "tunzoCreateHttpExchange"}})
        EXPECT_NE(OptionalModule::resolve(QString::fromLatin1(module), entry), nullptr) << module;

    // The audio module's player answers; this machine has no audio device.
    std::unique_ptr<AudioPlayer> player = createAudioPlayer();
    try {
        await(player->play(QStringLiteral("sounds/order_chime.wav")));
    } catch (const AudioPlayError &e) {
        EXPECT_STRNE(e.what(), "audio module missing");
    }
}

TEST(OptionalModule, AMissingModuleOrEntryGivesNothingAndIsLoggedOnce)
{
    QStringList lines;
    DevLog::setSink([&](const QString &line) { lines << line; });
    EXPECT_EQ(OptionalModule::resolve(QStringLiteral("tunzo_absent"), "entry"), nullptr);
    EXPECT_EQ(OptionalModule::resolve(QStringLiteral("tunzo_absent"), "entry"), nullptr);
    EXPECT_EQ(OptionalModule::resolve(QStringLiteral("tunzo_audio"), "noSuchEntry"), nullptr);
    DevLog::setSink(nullptr);
    ASSERT_EQ(lines.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.first().startsWith("⚠️ Module tunzo_absent could not be loaded"))
        << lines.first().toStdString();
}

} // namespace
