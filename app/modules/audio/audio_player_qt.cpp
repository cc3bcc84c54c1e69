#include "modules/audio/audio_player_qt.h"

#include <QAudioDevice>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <qcorosignal.h>

namespace
{

// Waits for `signal` until `done` holds or the deadline passes; false when the effect went away or time ran
// out.
template <class Signal>
QCoro::Task<bool> waitUntil(QPointer<QSoundEffect> effect, Signal signal, std::function<bool()> done,
                            QDeadlineTimer deadline)
{
    while (effect && !done()) {
        if (deadline.hasExpired())
            co_return false;
        co_await qCoro(effect.data(), signal, std::chrono::milliseconds(deadline.remainingTime()));
    }
    co_return effect &&done();
}

} // namespace

extern "C" Q_DECL_EXPORT AudioPlayer *tunzoCreateAudioPlayer()
{
    return new QtAudioPlayer;
}

// Without an audio output there is nothing to play on; Qt's sound effect then also fails when it is deleted,
// so none is made and every play fails as "no audio device".
QtAudioPlayer::QtAudioPlayer() : _effect(QMediaDevices::audioOutputs().isEmpty() ? nullptr : new QSoundEffect)
{
}

QtAudioPlayer::~QtAudioPlayer()
{
    if (_effect) {
        _effect->stop();
        _effect->deleteLater();
    }
}

void QtAudioPlayer::load(const QString &asset)
{
    const QUrl source(QStringLiteral("qrc:/assets/") + asset);
    if (_effect->source() != source)
        _effect->setSource(source);
}

QCoro::Task<void> QtAudioPlayer::preload(QString asset)
{
    if (!_effect)
        co_return;
    load(asset);
    QPointer<QSoundEffect> effect = _effect;
    // Each wait is made outside its co_await expression: GCC 12 destroys the temporaries of such an
    // expression (here the predicate and its captured pointer) a second time when the coroutine resumes.
    QCoro::Task<bool> loading = waitUntil(
        effect, &QSoundEffect::statusChanged, [effect] { return effect->status() != QSoundEffect::Loading; },
        QDeadlineTimer(startTimeoutMs));
    co_await std::move(loading);
}

QCoro::Task<void> QtAudioPlayer::play(QString asset)
{
    if (!_effect)
        throw AudioPlayError("no audio device");
    QPointer<QSoundEffect> effect = _effect;
    const QDeadlineTimer deadline(startTimeoutMs);
    load(asset);
    QCoro::Task<bool> loading = waitUntil(
        effect, &QSoundEffect::statusChanged, [effect] { return effect->status() != QSoundEffect::Loading; },
        deadline);
    const bool loaded = co_await std::move(loading);
    if (!loaded || effect->status() != QSoundEffect::Ready)
        throw AudioPlayError("could not load " + asset.toStdString());
    effect->play();
    QCoro::Task<bool> starting = waitUntil(
        effect, &QSoundEffect::playingChanged, [effect] { return effect->isPlaying(); }, deadline);
    const bool started = co_await std::move(starting);
    if (!started)
        throw AudioPlayError("playback of " + asset.toStdString() + " did not start");
}

void QtAudioPlayer::stop()
{
    if (_effect)
        _effect->stop();
}
