#include "shell/local_store_notice.h"

#include "gui/helpers/helpers.h"
#include "platform/translator.h"
#include "services/local_db_service/local_database_service.h"

#include <QFileInfo>

namespace
{

constexpr int kNoticeSeconds = 12;

void tellKept(const QString &keptAs)
{
    Helpers::showSnackBar(trParams(QStringLiteral("The data on this device could not be read. It was kept as "
                                                  "@file and a new store was started."),
                                   {{QStringLiteral("file"), QFileInfo(keptAs).fileName()}}),
                          kNoticeSeconds);
}

} // namespace

void watchLocalStoreRecovery()
{
    auto &db = LocalDatabaseService::instance();
    QObject::connect(&db, &LocalDatabaseService::damagedFileKept, &db, &tellKept);
    if (const std::optional<QString> kept = db.keptDamagedFile())
        tellKept(*kept);
}
