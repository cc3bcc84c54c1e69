#include "services/local_db_service/local_database_service.h"

#include "core/models/json_read.h"
#include "platform/get.h"
#include "services/local_db_service/local_db_engine.h"

#include <QStandardPaths>

// Every operation is applied to the database when called, in call order, and its task completes with the
// result or the failure. A bill's commit takes well under a millisecond, so the event loop is not held up.

namespace
{

std::int64_t nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QString requiredId(const Json &record)
{
    const auto it = record.find("id");
    if (it == record.end() || !(it->is_string() || it->is_number()))
        throw std::invalid_argument("a stock record needs an id");
    return it->is_string() ? QString::fromStdString(it->get<std::string>())
                           : QString::fromStdString(it->dump());
}

} // namespace

LocalDatabaseService &LocalDatabaseService::instance()
{
    return *Get::findOrPut<LocalDatabaseService>([] { return new LocalDatabaseService; }, true);
}

QString LocalDatabaseService::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
           QStringLiteral("/tunzo_local.db");
}

LocalDatabaseService::LocalDatabaseService(QString filePath, QObject *parent)
    : QObject(parent), _filePath(std::move(filePath)), _engine(std::make_unique<LocalDbEngine>(_filePath))
{
}

LocalDatabaseService::~LocalDatabaseService() = default;

QCoro::Task<void> LocalDatabaseService::open()
{
    _engine->open();
    co_return;
}

QCoro::Task<void> LocalDatabaseService::save(CacheKey key, Json record)
{
    _engine->put(key.store, key.key, record);
    co_return;
}

QCoro::Task<std::optional<Json>> LocalDatabaseService::get(CacheKey key)
{
    co_return _engine->get(key.store, key.key);
}

QCoro::Task<void> LocalDatabaseService::saveCompleteMenu(Json record, std::optional<QDateTime> savedAt)
{
    record["_savedAt"] = savedAt ? savedAt->toMSecsSinceEpoch() : nowMs();
    _engine->put(CacheKey::completeMenu().store, CacheKey::completeMenu().key, record);
    co_return;
}

QCoro::Task<std::optional<CompleteMenu>> LocalDatabaseService::getCompleteMenu()
{
    std::optional<Json> stored = _engine->get(CacheKey::completeMenu().store, CacheKey::completeMenu().key);
    if (!stored)
        co_return std::nullopt;
    std::int64_t savedAt = 0;
    if (const auto it = stored->find("_savedAt"); it != stored->end() && it->is_number())
        savedAt =
            it->is_number_integer() ? it->get<std::int64_t>() : static_cast<std::int64_t>(it->get<double>());
    co_return CompleteMenu{std::move(*stored), QDateTime::fromMSecsSinceEpoch(savedAt)};
}

QCoro::Task<void> LocalDatabaseService::addToSyncQueue(QString module)
{
    const Json entry = {{"module", module.toStdString()},
                        {"timestamp", json_rules::isoDateTimeText(QDateTime::currentDateTime())}};
    _engine->put(LocalStore::syncQueue, module, entry);
    co_return;
}

QCoro::Task<void> LocalDatabaseService::removeFromSyncQueue(QString module)
{
    _engine->remove(LocalStore::syncQueue, module);
    co_return;
}

QCoro::Task<QStringList> LocalDatabaseService::getSyncQueue()
{
    co_return _engine->keys(LocalStore::syncQueue);
}

QCoro::Task<void> LocalDatabaseService::putStockItem(Json item)
{
    _engine->put(LocalStore::stockItems, requiredId(item), item);
    co_return;
}

QCoro::Task<std::optional<Json>> LocalDatabaseService::getStockItem(QString id)
{
    co_return _engine->get(LocalStore::stockItems, id);
}

QCoro::Task<QList<Json>> LocalDatabaseService::getStockItems()
{
    co_return _engine->values(LocalStore::stockItems);
}

QCoro::Task<void> LocalDatabaseService::deleteStockItem(QString id)
{
    _engine->remove(LocalStore::stockItems, id);
    co_return;
}

QCoro::Task<void> LocalDatabaseService::putStockTxn(Json txn)
{
    _engine->put(LocalStore::stockTxns, requiredId(txn), txn);
    co_return;
}

QCoro::Task<std::optional<Json>> LocalDatabaseService::getStockTxn(QString id)
{
    co_return _engine->get(LocalStore::stockTxns, id);
}

QCoro::Task<QList<Json>> LocalDatabaseService::getStockTxns()
{
    co_return _engine->newestStockTxns(500);
}

QCoro::Task<QList<Json>> LocalDatabaseService::getUnsyncedStockTxns()
{
    co_return _engine->unsyncedStockTxns();
}

QCoro::Task<void> LocalDatabaseService::pruneStockTxns()
{
    _engine->pruneStockTxns(500);
    co_return;
}

QCoro::Task<void> LocalDatabaseService::saveStockChange(Json item, std::optional<Json> txn, Json outboxRecord)
{
    _engine->saveStockChange(requiredId(item), item, txn ? std::optional(requiredId(*txn)) : std::nullopt,
                             txn.value_or(Json()), std::move(outboxRecord));
    co_return;
}

QCoro::Task<void> LocalDatabaseService::enqueueOutbox(Json record)
{
    _engine->enqueueOutbox(std::move(record));
    co_return;
}

QCoro::Task<void> LocalDatabaseService::enqueueBill(Json record, Json provisionalOrder)
{
    _engine->enqueueBill(std::move(record), provisionalOrder);
    co_return;
}

QCoro::Task<QList<Json>> LocalDatabaseService::getPendingOutbox()
{
    co_return _engine->pendingOutbox();
}

QCoro::Task<QMap<QString, QString>> LocalDatabaseService::getOutboxStatusByClient()
{
    co_return _engine->outboxStatusByClient();
}

QCoro::Task<std::optional<Json>> LocalDatabaseService::getOutboxRecord(QString clientId)
{
    co_return _engine->get(LocalStore::outbox, clientId);
}

QCoro::Task<void> LocalDatabaseService::updateOutbox(QString clientId, QString status, OutboxUpdate update)
{
    _engine->updateOutbox(clientId, status, update);
    co_return;
}

QCoro::Task<void> LocalDatabaseService::retryOutbox(QString clientId)
{
    _engine->updateOutbox(clientId, QString::fromLatin1(OutboxStatus::pending),
                          OutboxUpdate{.retryCount = 0, .serverId = std::nullopt, .lastError = std::nullopt});
    co_return;
}

QCoro::Task<void> LocalDatabaseService::voidOutbox(QString clientId)
{
    _engine->voidOutbox(clientId);
    co_return;
}

QCoro::Task<void> LocalDatabaseService::putIdMap(QString clientId, QString serverId)
{
    _engine->putIdMap(clientId, serverId, nowMs());
    co_return;
}

QCoro::Task<std::optional<QString>> LocalDatabaseService::getServerId(QString clientId)
{
    co_return _engine->serverId(clientId);
}

QCoro::Task<void> LocalDatabaseService::saveProvisionalOrder(QString clientId, Json order)
{
    _engine->put(LocalStore::provisionalOrders, clientId, order);
    co_return;
}

QCoro::Task<QList<Json>> LocalDatabaseService::getProvisionalOrders()
{
    co_return _engine->values(LocalStore::provisionalOrders);
}

QCoro::Task<void> LocalDatabaseService::removeProvisionalOrder(QString clientId)
{
    _engine->remove(LocalStore::provisionalOrders, clientId);
    co_return;
}

QCoro::Task<void> LocalDatabaseService::pruneOutbox()
{
    _engine->pruneOutbox(nowMs());
    co_return;
}

QCoro::Task<OutboxOwner> LocalDatabaseService::outboxOwner()
{
    co_return _engine->owner();
}

QCoro::Task<void> LocalDatabaseService::clearAll()
{
    _engine->clearAll();
    co_return;
}
