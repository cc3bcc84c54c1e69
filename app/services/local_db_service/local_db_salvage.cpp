#include "services/local_db_service/local_db_salvage.h"

#include "core/models/bounded_json.h"
#include "platform/dev_log.h"
#include "services/local_db_service/outbox_record.h"
#include "services/local_db_service/salvage_image.h"
#include "services/local_db_service/salvage_rows.h"

#include <QSet>
#include <QTemporaryDir>
#include <algorithm>

namespace
{

// The outbox's order index: state, owner, time and seq, with the row each entry lists.
constexpr int kOutboxIndexColumns = 5;

bool isUnsent(const QString &state)
{
    return state == QLatin1String(OutboxStatus::pending) || state == QLatin1String(OutboxStatus::failed);
}

std::optional<Json> readRecord(const std::string &text)
{
    Json record = BoundedJson::parseOrDiscard(text);
    if (record.is_discarded() || !record.is_object())
        return std::nullopt;
    return record;
}

std::optional<Json> readOutboxRecord(const std::string &text)
{
    std::optional<Json> record = readRecord(text);
    try {
        if (record)
            validateOutboxRecord(*record);
    } catch (const OutboxRecordError &) {
        record.reset();
    }
    return record;
}

// Adds the rows of `from` whose keys `into` does not hold yet: the newer reading comes first and wins.
void addMissing(QHash<QString, FoundRow> &into, const QHash<QString, FoundRow> &from)
{
    for (auto it = from.cbegin(); it != from.cend(); ++it)
        if (!into.contains(it.key()))
            into.insert(it.key(), it.value());
}

void addReading(FoundRows &into, const FoundRows &from)
{
    addMissing(into.outbox, from.outbox);
    addMissing(into.provisionalOrders, from.provisionalOrders);
    addMissing(into.idMap, from.idMap);
    addMissing(into.stockTxns, from.stockTxns);
    for (auto it = from.deviceCounters.cbegin(); it != from.deviceCounters.cend(); ++it)
        into.deviceCounters[it.key()] = std::max(into.deviceCounters.value(it.key()), it.value());
}

std::optional<FoundRows> readCopy(const QByteArray &image, int pageSize, const QString &path)
{
    if (image.isEmpty() || !writeReadableCopy(image, pageSize, path))
        return std::nullopt;
    return readWithSqlite(path);
}

struct Readings {
    FoundRows merged;
    int listed = 0;     // unsent records the best listing names
    bool whole = false; // how many unsent records the store held is known in full
    bool anything = false;
};

Readings readAllWays(const QString &keptPath)
{
    Readings out;
    QTemporaryDir dir;
    if (!dir.isValid())
        return out;
    const DamagedStoreImage image = readDamagedStore(keptPath);
    const std::optional<FoundRows> newest =
        readCopy(image.withLog, image.pageSize, dir.filePath(QStringLiteral("with-log.db")));
    const std::optional<FoundRows> older =
        readCopy(image.mainAlone, image.pageSize, dir.filePath(QStringLiteral("main-alone.db")));
    const SqlitePages pageImage(image.withLog, image.pageSize);
    const FoundRows pages = readFromPages(pageImage);
    // An older copy standing in for a broken page of the log may leave a newer page out of SQLite's tree.
    const bool readBySqlite = newest && newest->outboxWhole && newest->listedUnsent &&
                              image.unreadPages.isEmpty() && !image.lostUnknownPages;
    // The index's listing holds unless an older copy of one of its pages stands in for a broken newer one.
    const bool listingWhole =
        newest && newest->listedUnsent && !image.lostUnknownPages &&
        std::none_of(image.unreadPages.keyValueBegin(), image.unreadPages.keyValueEnd(),
                     [&](const auto &broken) {
                         return pageImage.mayHoldEntriesOf(broken.second, broken.first, kOutboxIndexColumns);
                     });
    const bool pagesWhole = pageImage.readsWhole() && image.unreadPages.isEmpty() && !image.lostUnknownPages;
    out.whole = listingWhole || pagesWhole;
    for (const std::optional<FoundRows> &reading : {newest, older})
        if (reading)
            addReading(out.merged, *reading);
    // Rows found page by page may be copies a later write left behind: only where SQLite could not read
    // the outbox do they stand in for it.
    if (!readBySqlite)
        addReading(out.merged, pages);
    const std::optional<FoundRows> &lister = newest && newest->listedUnsent ? newest : older;
    out.listed = static_cast<int>(lister && lister->listedUnsent ? lister->listedUnsent->size() : 0);
    out.listed = std::max(out.listed, static_cast<int>(pages.listedUnsent->size()));
    out.anything = newest || older || !pages.outbox.isEmpty() || !pages.provisionalOrders.isEmpty();
    return out;
}

} // namespace

SalvagedWrites salvageUnsentWrites(const QString &keptPath)
{
    SalvagedWrites found;
    const Readings readings = readAllWays(keptPath);
    const FoundRows &rows = readings.merged;
    int broken = 0;
    QSet<QString> readKeys;
    for (auto it = rows.outbox.cbegin(); it != rows.outbox.cend(); ++it) {
        const std::optional<Json> record = readOutboxRecord(it->value);
        const QString status =
            record ? QString::fromStdString(record->value("status", std::string())) : it->state;
        if (record)
            readKeys.insert(it.key());
        if (record && isUnsent(status)) {
            found.outbox.append(*record);
            continue;
        }
        // A row whose record cannot be read counts as unsent unless its state says otherwise: better one
        // record too many than one lost without a word.
        if (!record && (isUnsent(it->state) || it->state.isEmpty()))
            ++broken;
    }
    // Sorted by their place in the replay order, as the store keeps them.
    std::sort(found.outbox.begin(), found.outbox.end(), [](const Json &a, const Json &b) {
        return a.value("seq", std::int64_t{0}) < b.value("seq", std::int64_t{0});
    });
    QSet<QString> kept;
    for (const Json &record : found.outbox)
        kept.insert(QString::fromStdString(record.value("clientId", std::string())));
    int ordersWithoutRecord = 0;
    for (auto it = rows.provisionalOrders.cbegin(); it != rows.provisionalOrders.cend(); ++it) {
        if (kept.contains(it.key())) {
            if (const auto order = readRecord(it->value))
                found.provisionalOrders.append({it.key(), *order});
        } else if (!readKeys.contains(it.key())) {
            ++ordersWithoutRecord; // a bill whose outbox record was not read
        }
    }
    for (auto it = rows.idMap.cbegin(); it != rows.idMap.cend(); ++it)
        if (const auto entry = readRecord(it->value))
            found.idMap.append({it.key(), *entry});
    for (auto it = rows.stockTxns.cbegin(); it != rows.stockTxns.cend(); ++it)
        if (it->state == QLatin1String(OutboxStatus::pending))
            if (const auto txn = readRecord(it->value))
                found.stockTxns.append({it.key(), *txn});
    found.deviceCounters = rows.deviceCounters;

    const int saved = static_cast<int>(found.outbox.size());
    found.unreadable = std::max({broken, readings.listed - saved, ordersWithoutRecord, 0});
    found.countKnown = readings.whole;
    if (!readings.anything)
        devLog(QStringLiteral("🩹 Nothing of the damaged store could be read: ") + keptPath);
    return found;
}
