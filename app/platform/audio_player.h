#pragma once
// The platform's audio player for the sounds among the application's assets ("sounds/order_chime.wav").
// The real player is QSoundEffect in the audio module (modules/audio); tests install a recorder.

#include <QString>
#include <functional>
#include <memory>
#include <qcorotask.h>
#include <stdexcept>

class AudioPlayError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class AudioPlayer
{
public:
    virtual ~AudioPlayer() = default;

    // Loads an asset into the player's cache so that the first play starts quickly.
    virtual QCoro::Task<void> preload(QString asset) = 0;
    // Plays an asset from the start; completes once playback has started. AudioPlayError when it cannot.
    virtual QCoro::Task<void> play(QString asset) = 0;
    virtual void stop() = 0;
};

using AudioPlayerFactory = std::function<std::unique_ptr<AudioPlayer>()>;

// A new player from the installed factory, or the platform's own player when none is installed.
std::unique_ptr<AudioPlayer> createAudioPlayer();
// Installs the factory (an empty one restores the platform's player).
void setAudioPlayerFactory(AudioPlayerFactory factory);
