#include "shell/local_store_notice.h"

#include "gui/kit/user_common_dialog.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "services/local_db_service/local_database_service.h"

#include <QFileInfo>
#include <QTimer>

namespace
{

QString noticeText(const StoreRecovery &recovery)
{
    const QString file = QFileInfo(recovery.keptAs).fileName();
    const char *key = "localStoreRecovered";
    // Part of the file could not be read at all: the number lost is a lower bound, or not known.
    if (!recovery.countKnown)
        key = recovery.unreadable > 0 ? "localStoreRecoveredAtLeast"
              : recovery.saved > 0    ? "localStoreRecoveredPartly"
                                      : "localStoreRecoveredUnknown";
    return trParams(QString::fromLatin1(key),
                    {{QStringLiteral("file"), file},
                     {QStringLiteral("saved"), QString::number(recovery.saved)},
                     {QStringLiteral("lost"), QString::number(recovery.unreadable)}});
}

QCoro::Task<void> tell(StoreRecovery recovery)
{
    UserCommonDialog::Options look;
    look.emoji = QStringLiteral("⚠️");
    auto showing = UserCommonDialog::show(
        trKey(QStringLiteral("localStoreRecoveredTitle")), noticeText(recovery), trKey(QStringLiteral("ok")),
        [] { Navigator::instance().closeDialog(); }, std::move(look));
    co_await std::move(showing);
    LocalDatabaseService::instance().recoveryTold();
}

// The store is opened while the program starts; the notice waits until the first page stands.
void tellKept(const StoreRecovery &recovery)
{
    QTimer::singleShot(0, &LocalDatabaseService::instance(),
                       [recovery] { GuardedZone::spawn(tell(recovery)); });
}

} // namespace

void watchLocalStoreRecovery()
{
    auto &db = LocalDatabaseService::instance();
    QObject::connect(&db, &LocalDatabaseService::damagedFileKept, &db, &tellKept);
    if (const std::optional<StoreRecovery> recovery = db.recovery())
        tellKept(*recovery);
}
