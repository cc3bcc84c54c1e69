#pragma once
// Plays the new-order chime. One audio player, created with the service and released by onClose. A chime
// that arrives while an earlier one is still starting is dropped; one that arrives after the earlier one has
// started stops it and plays again from the beginning.

#include "platform/audio_player.h"

#include <QObject>
#include <memory>
#include <qcorotask.h>

class SoundService : public QObject
{
    Q_OBJECT
public:
    static constexpr auto orderChimeAsset = "sounds/order_chime.wav";

    // With no player given, the platform's (createAudioPlayer()).
    explicit SoundService(std::unique_ptr<AudioPlayer> player = {}, QObject *parent = nullptr);
    ~SoundService() override;

    // The registered service.
    static SoundService *to();

    // Loads the chime into the player's cache.
    QCoro::Task<void> init();
    QCoro::Task<void> playOrderChimeSound();
    // While registered the service is the staff socket's new-order chime.
    void onInit();
    void onClose();

    bool isPlaying() const { return _isPlaying; }

private:
    std::unique_ptr<AudioPlayer> _player;
    bool _isPlaying = false;
};
