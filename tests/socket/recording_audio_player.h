#pragma once
// An audio player that records what it is asked to do. A play either starts at once or, with
// `holdStarts`, waits until the test calls startHeldPlays().

#include "platform/audio_player.h"

#include <QObject>
#include <QStringList>
#include <qcorosignal.h>

class RecordingAudioPlayer : public QObject, public AudioPlayer
{
    Q_OBJECT
public:
    QStringList calls; // "preload <asset>", "play <asset>", "stop"
    bool holdStarts = false;
    bool failPlays = false;
    int playsStarted = 0;

    QCoro::Task<void> preload(QString asset) override
    {
        calls << QStringLiteral("preload ") + asset;
        co_return;
    }

    QCoro::Task<void> play(QString asset) override
    {
        calls << QStringLiteral("play ") + asset;
        if (holdStarts)
            co_await qCoro(this, &RecordingAudioPlayer::started);
        if (failPlays)
            throw AudioPlayError("no audio device");
        ++playsStarted;
    }

    void stop() override { calls << QStringLiteral("stop"); }

    int plays() const { return int(calls.filter(QStringLiteral("play ")).size()); }

    void startHeldPlays() { Q_EMIT started(); }

Q_SIGNALS:
    void started();
};
