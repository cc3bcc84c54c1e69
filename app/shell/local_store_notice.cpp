#include "shell/local_store_notice.h"

#include "platform/guarded_zone.h"
#include "platform/translator.h"
#include "services/local_db_service/local_database_service.h"
#include "services/storage_service/id_gen.h"
#include "services/storage_service/storage_service.h"
#include "shell/start_notice.h"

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
    auto showing =
        acknowledgedStartNotice(trKey(QStringLiteral("localStoreRecoveredTitle")), noticeText(recovery));
    if (co_await std::move(showing))
        LocalDatabaseService::instance().recoveryTold();
}

// The settings' copy of the invoice counter runs ahead of the store's only when bills the store committed
// were lost from it since (its log deleted after a kill, an older file put back).
QCoro::Task<void> tellMissingBills()
{
    const std::int64_t handedOut = StorageService().invoiceSeq();
    if (handedOut <= 0)
        co_return;
    auto &db = LocalDatabaseService::instance();
    const std::int64_t kept = co_await db.keptInvoiceSeq();
    if (kept >= handedOut)
        co_return;
    const QString text = trParams(QStringLiteral("localStoreBillsMissing"),
                                  {{QStringLiteral("last"), IdGen::invoiceNumber(handedOut)},
                                   {QStringLiteral("kept"), IdGen::invoiceNumber(kept)}});
    auto showing = acknowledgedStartNotice(trKey(QStringLiteral("localStoreBillsMissingTitle")), text);
    if (co_await std::move(showing))
        co_await db.raiseKeptInvoiceSeq(handedOut);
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
    QTimer::singleShot(0, &db, [] { GuardedZone::spawn(tellMissingBills()); });
}
