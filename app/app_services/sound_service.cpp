/*
 * Plays the order chime through one owned audio player. onInit() hangs playOrderChimeSound() on
 * the global chime hook, and onClose() takes it off again and releases the player. _isPlaying
 * spans the wait for the start, so calls made meanwhile are dropped.
 */
#include "app_services/sound_service.h"

#include "platform/audio_player.h"
#include "platform/dev_log.h"
#include "platform/get.h"
#include "services/socket/order_chime_hook.h"

#include <QPointer>

SoundService::SoundService(std::unique_ptr<AudioPlayer> player, QObject *parent)
    : QObject(parent), _player(player ? std::move(player) : createAudioPlayer())
{
}

SoundService::~SoundService() = default;

SoundService *SoundService::to()
{
    return Get::find<SoundService>();
}

QCoro::Task<void> SoundService::init()
{
    QPointer<SoundService> self(this);
    try {
        if (_player)
            co_await _player->preload(QString::fromLatin1(orderChimeAsset));
        if (self)
            devLog(QStringLiteral("🔔 SoundService initialized"));
    } catch (const std::exception &error) {
        devLog(QStringLiteral("❌ SoundService error: ") + QString::fromUtf8(error.what()));
    }
}

QCoro::Task<void> SoundService::playOrderChimeSound()
{
    if (_isPlaying) {
        devLog(QStringLiteral("🔔 Sound already playing — skipping overlap"));
        co_return;
    }
    _isPlaying = true;
    QPointer<SoundService> self(this);
    try {
        // Thrown inside the try, so a chime after onClose() ends as a log line and the flag is
        // still cleared below.
        if (!_player)
            throw AudioPlayError("the audio player has been released");
        _player->stop();
        co_await _player->play(QString::fromLatin1(orderChimeAsset));
        if (self)
            devLog(QStringLiteral("🔔 Order chime sound played"));
    } catch (const std::exception &error) {
        if (self)
            devLog(QStringLiteral("❌ SoundService error: ") + QString::fromUtf8(error.what()));
    }
    // Reached after success and failure alike; if the flag stayed set, each later chime would be
    // skipped. The guard is needed because the service may be deleted during the wait.
    if (self)
        _isPlaying = false;
}

void SoundService::onInit()
{
    OrderChimeHook::set([self = QPointer<SoundService>(this)] {
        if (self)
            (void)self->playOrderChimeSound();
    });
}

void SoundService::onClose()
{
    OrderChimeHook::set({});
    if (_player)
        _player->stop();
    _player.reset();
}
