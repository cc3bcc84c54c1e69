#pragma once
// The audio player over QSoundEffect: assets are read from the resources under ":/assets/". It lives in the
// module "tunzo_audio" (Qt Multimedia and the sound server's libraries load when the first player is made),
// whose entry `tunzoCreateAudioPlayer` makes one.

#include "platform/audio_player.h"

#include <QPointer>

class QSoundEffect;

class QtAudioPlayer : public AudioPlayer
{
public:
    // How long a sound may take to load and to start before play() gives up (no audio device, say).
    static constexpr int startTimeoutMs = 3000;

    QtAudioPlayer();
    ~QtAudioPlayer() override;

    QCoro::Task<void> preload(QString asset) override;
    QCoro::Task<void> play(QString asset) override;
    void stop() override;

private:
    void load(const QString &asset);

    QPointer<QSoundEffect> _effect;
};
