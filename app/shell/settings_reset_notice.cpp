/*
 * Queues a notice when the settings store reports a reset, and clears that report after the notice
 * has been acknowledged.
 */
#include "shell/settings_reset_notice.h"

#include "platform/guarded_zone.h"
#include "platform/translator.h"
#include "services/storage_service/key_value_container.h"
#include "shell/start_notice.h"

#include <QFileInfo>
#include <QTimer>

namespace
{

// Takes the path by value, since the coroutine can outlive the timer's lambda that started it.
QCoro::Task<void> tell(QString keptAs)
{
    const QString text =
        trParams(QStringLiteral("settingsReset"), {{QStringLiteral("file"), QFileInfo(keptAs).fileName()}});
    auto showing = acknowledgedStartNotice(trKey(QStringLiteral("settingsResetTitle")), text);
    if (co_await std::move(showing))
        KeyValueContainer::shared().resetTold();
}

} // namespace

void tellSettingsReset()
{
    auto &settings = KeyValueContainer::shared();
    // With the store as context object, the pending call is dropped if the store is destroyed
    // first.
    if (const std::optional<QString> keptAs = settings.resetFrom())
        QTimer::singleShot(0, &settings, [keptAs = *keptAs] { GuardedZone::spawn(tell(keptAs)); });
}
