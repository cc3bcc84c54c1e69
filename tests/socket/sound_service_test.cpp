// The new-order chime: loading, the single-flight guard, failures and release of the player.

#include "app_services/sound_service.h"
#include "platform/dev_log.h"
#include "recording_audio_player.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace
{

// Drives SoundService with a recording player that can hold back or fail its starts, and checks
// the calls it received and the lines logged. The tests follow a chime from preloading through
// starting, overlap and failure to the release of the player. The service owns the player, so the
// raw pointer kept here is valid only until the service closes.
class SoundServiceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        DevLog::setSink([this](const QString &line) { log << line; });
    }
    void TearDown() override { DevLog::setSink(nullptr); }

    // Declared before the service, whose initializer takes ownership of it; members are
    // initialized in order of declaration.
    RecordingAudioPlayer *player = new RecordingAudioPlayer;
    SoundService service{std::unique_ptr<AudioPlayer>(player)};
    QStringList log;
};

TEST_F(SoundServiceTest, InitLoadsTheChimeIntoTheCache)
{
    service.init();
    EXPECT_EQ(player->calls, QStringList{"preload sounds/order_chime.wav"});
    EXPECT_EQ(log, QStringList{"🔔 SoundService initialized"});
}

TEST_F(SoundServiceTest, AChimeWhileOneIsStartingIsDroppedAndOneAfterRestartsIt)
{
    player->holdStarts = true;
    service.playOrderChimeSound();
    service.playOrderChimeSound();
    EXPECT_TRUE(service.isPlaying());
    // The second request reached the player with neither a stop nor a play.
    EXPECT_EQ(player->calls, (QStringList{"stop", "play sounds/order_chime.wav"}));
    EXPECT_EQ(log, QStringList{"🔔 Sound already playing — skipping overlap"});

    player->startHeldPlays();
    QCoreApplication::processEvents(); // the held play resumes
    // The guard covers the start alone: it is lifted once the play has begun.
    EXPECT_FALSE(service.isPlaying());
    EXPECT_TRUE(log.contains("🔔 Order chime sound played"));

    player->holdStarts = false;
    service.playOrderChimeSound(); // the earlier chime is stopped and this one starts from the beginning
    EXPECT_EQ(player->calls,
              (QStringList{"stop", "play sounds/order_chime.wav", "stop", "play sounds/order_chime.wav"}));
    EXPECT_EQ(player->playsStarted, 2);
}

TEST_F(SoundServiceTest, AFailedChimeIsLoggedAndDoesNotBlockTheNext)
{
    player->failPlays = true;
    service.playOrderChimeSound();
    EXPECT_TRUE(log.contains("❌ SoundService error: no audio device"));
    EXPECT_FALSE(service.isPlaying());

    player->failPlays = false;
    service.playOrderChimeSound();
    EXPECT_EQ(player->playsStarted, 1);
}

TEST_F(SoundServiceTest, CloseReleasesThePlayer)
{
    // A QPointer turns null when its object is deleted, so the release can be checked without
    // touching freed memory.
    QPointer<RecordingAudioPlayer> watched(player);
    service.onClose();
    EXPECT_TRUE(watched.isNull());
    service.playOrderChimeSound();
    EXPECT_TRUE(log.last().startsWith("❌ SoundService error: "));
    EXPECT_FALSE(service.isPlaying());
}

} // namespace
