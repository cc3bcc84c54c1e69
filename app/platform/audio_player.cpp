#include "platform/audio_player.h"

#include "platform/optional_module.h"

namespace
{

AudioPlayerFactory &installedFactory()
{
    static AudioPlayerFactory factory;
    return factory;
}

// Stands in when the audio module is missing: every play fails, as with no audio device.
class MissingAudioPlayer : public AudioPlayer
{
public:
    QCoro::Task<void> preload(QString) override { co_return; }
    QCoro::Task<void> play(QString) override
    {
        // The unreachable co_return makes this a coroutine, so the error is kept in the task and
        // reaches the caller on awaiting it.
        throw AudioPlayError("audio module missing");
        co_return;
    }
    void stop() override {}
};

} // namespace

std::unique_ptr<AudioPlayer> createAudioPlayer()
{
    if (const auto &factory = installedFactory())
        return factory();
    if (auto player =
            OptionalModule::create<AudioPlayer>(QStringLiteral("tunzo_audio"), "tunzoCreateAudioPlayer"))
        return player;
    return std::make_unique<MissingAudioPlayer>();
}

void setAudioPlayerFactory(AudioPlayerFactory factory)
{
    installedFactory() = std::move(factory);
}
