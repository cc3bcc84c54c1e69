/*
 * Keeps the board rows of the waiting bills between calls and brings them up to date from what the
 * database reports since the last stamp. rows() first merges the answer into `_waiting` and
 * `_known`, then rebuilds `_shown` or patches the changed rows. `_shownIds` runs beside `_shown`,
 * index for index, and both follow the order of `_waiting`. The object may be destroyed during a
 * co_await, so members are used afterwards only once `self` has been checked.
 */
#include "features/admin/orders/controller/waiting_bills.h"

#include "platform/dev_log.h"
#include "services/local_db_service/local_database_service.h"

#include <QPointer>
#include <QSet>
#include <algorithm>
#include <exception>
#include <utility>

namespace
{

void logTablesUnread(const std::exception &error)
{
    devLog(QStringLiteral("⚠️ Counter bills shown without their table numbers: ") +
           QString::fromUtf8(error.what()));
}

} // namespace

WaitingBills::WaitingBills(LocalDatabaseService &db, QObject *parent) : QObject(parent), _db(db) {}

QCoro::Task<QList<AdminOrder>> WaitingBills::rows()
{
    QPointer<WaitingBills> self(this);
    WaitingBillChanges answer = co_await _db.getWaitingBillChanges(_stamp);
    if (self && answer.whole) {
        QHash<QString, std::int64_t> versions;
        versions.reserve(_known.size());
        // The versions already held go with the second request; takeWhole treats a bill that comes
        // back without rows as unchanged and leaves its entry in `_known` alone.
        for (auto it = _known.cbegin(); it != _known.cend(); ++it)
            versions.insert(it.key(), it->version);
        answer = co_await _db.getWaitingBills(versions);
    }
    if (!self)
        co_return QList<AdminOrder>();
    // Nothing suspends between storing the stamp and merging the answer, so the stamp never stands
    // for changes that were not taken in.
    _stamp = answer.stamp;
    const QSet<QString> changed = answer.whole ? takeWhole(answer.bills) : takeChanges(answer);
    if (_waiting.isEmpty()) {
        _shown.clear();
        _shownIds.clear();
        co_return QList<AdminOrder>();
    }

    std::optional<Json> tables;
    try {
        // The counter keeps every table of the restaurant; the shared list holds only the page the tables
        // screen last showed, so it stands in only until the counter has read its own.
        tables = co_await _db.get(CacheKey::counterTables());
        if (self && !tables)
            tables = co_await _db.getTables();
    } catch (const std::exception &error) {
        logTablesUnread(error);
    }
    if (!self)
        co_return QList<AdminOrder>();
    // Any row may show a table's number, so a different list rebuilds them all. A failed read
    // leaves `tables` empty, which also differs from a list read earlier.
    if (tables != _tablesRead) {
        _tablesRead = std::move(tables);
        showKnown();
    } else if (!changed.isEmpty()) {
        showChanges(changed);
    }
    // A copy (it shares the rows): QCoro moves from an lvalue handed to co_return.
    co_return QList<AdminOrder>(_shown);
}

void WaitingBills::keep(const WaitingBill &bill)
{
    // The bill's outbox record carries the bill's request as sent: its dishes and its table.
    const Json &record = bill.rows->outboxRecord;
    const Json request = record.is_object() ? record.value("payload", Json()) : Json();
    // A bill that cannot be read is kept too, with its version and no row; both show functions
    // pass over it.
    _known.insert(bill.clientId, {bill.version, provisionalBoardOrder(bill.rows->provisionalOrder, request)});
}

QSet<QString> WaitingBills::takeWhole(const QList<WaitingBill> &bills)
{
    QStringList waiting;
    waiting.reserve(bills.size());
    QSet<QString> changed;
    for (const WaitingBill &bill : bills) {
        waiting.append(bill.clientId);
        if (bill.rows) {
            keep(bill);
            changed.insert(bill.clientId);
        }
    }
    if (changed.isEmpty() && waiting == _waiting)
        return changed;
    const QSet<QString> kept(waiting.cbegin(), waiting.cend());
    // Bills that left the list are reported as changed as well, so that showChanges takes their
    // rows away.
    for (const QString &clientId : std::as_const(_waiting))
        if (!kept.contains(clientId))
            changed.insert(clientId);
    _known.removeIf([&kept](QHash<QString, Known>::iterator entry) { return !kept.contains(entry.key()); });
    _waiting = std::move(waiting);
    return changed;
}

QSet<QString> WaitingBills::takeChanges(const WaitingBillChanges &changes)
{
    QSet<QString> changed;
    for (const WaitingBill &bill : changes.bills) {
        if (!bill.rows)
            continue;
        keep(bill);
        changed.insert(bill.clientId);
        // The binary search needs `_waiting` sorted by identifier. takeWhole keeps the order it
        // receives, so the whole list must arrive sorted.
        const auto at = std::lower_bound(_waiting.begin(), _waiting.end(), bill.clientId);
        if (at == _waiting.end() || *at != bill.clientId)
            _waiting.insert(at, bill.clientId);
    }
    for (const QString &clientId : changes.gone) {
        _known.remove(clientId);
        changed.insert(clientId);
        const auto at = std::lower_bound(_waiting.begin(), _waiting.end(), clientId);
        if (at != _waiting.end() && *at == clientId)
            _waiting.erase(at);
    }
    return changed;
}

void WaitingBills::showKnown()
{
    // Cleared before parsing, so an unreadable list leaves the rows without table numbers instead
    // of with old ones.
    _tables.clear();
    try {
        if (_tablesRead)
            _tables = TableResponse::fromJson(*_tablesRead).tables;
    } catch (const std::exception &error) {
        logTablesUnread(error);
    }
    _shown.clear();
    _shownIds.clear();
    for (const QString &clientId : std::as_const(_waiting)) {
        const auto kept = _known.constFind(clientId);
        if (kept != _known.cend() && kept->row) {
            _shown.append(kept->row->withTable(_tables));
            _shownIds.append(clientId);
        }
    }
}

void WaitingBills::showChanges(const QSet<QString> &changed)
{
    for (const QString &clientId : changed) {
        auto at = std::lower_bound(_shownIds.begin(), _shownIds.end(), clientId);
        if (at != _shownIds.end() && *at == clientId) {
            _shown.removeAt(at - _shownIds.begin());
            // After the erase `at` points to the following identifier, which is where a new
            // version belongs: with a, b, d and b changed, it points to d and b returns to index
            // 1. A bill that is gone simply stays out.
            at = _shownIds.erase(at);
        }
        const auto kept = _known.constFind(clientId);
        if (kept == _known.cend() || !kept->row)
            continue;
        // The row goes in first because inserting into `_shownIds` invalidates `at`, from which
        // the index is computed.
        _shown.insert(at - _shownIds.begin(), kept->row->withTable(_tables));
        _shownIds.insert(at, clientId);
    }
}
