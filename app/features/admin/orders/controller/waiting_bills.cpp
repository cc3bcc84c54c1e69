#include "features/admin/orders/controller/waiting_bills.h"

#include "platform/dev_log.h"
#include "services/local_db_service/local_database_service.h"

#include <QPointer>
#include <QSet>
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
    QHash<QString, std::int64_t> versions;
    versions.reserve(_known.size());
    for (auto it = _known.cbegin(); it != _known.cend(); ++it)
        versions.insert(it.key(), it->version);
    const QList<WaitingBill> bills = co_await _db.getWaitingBills(versions);
    if (!self)
        co_return QList<AdminOrder>();

    QStringList waiting;
    waiting.reserve(bills.size());
    QSet<QString> read;
    for (const WaitingBill &bill : bills) {
        waiting.append(bill.clientId);
        if (!bill.rows)
            continue;
        // The bill's outbox record carries the bill's request as sent: its dishes and its table.
        const Json &record = bill.rows->outboxRecord;
        const Json request = record.is_object() ? record.value("payload", Json()) : Json();
        _known.insert(bill.clientId,
                      {bill.version, provisionalBoardOrder(bill.rows->provisionalOrder, request)});
        read.insert(bill.clientId);
    }
    const bool changed = !read.isEmpty() || waiting != _waiting;
    if (changed) {
        const QSet<QString> kept(waiting.cbegin(), waiting.cend());
        _known.removeIf(
            [&kept](QHash<QString, Known>::iterator entry) { return !kept.contains(entry.key()); });
        _waiting = std::move(waiting);
    }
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
    if (tables != _tablesRead) {
        _tablesRead = std::move(tables);
        showKnown();
    } else if (changed) {
        showChanges(read);
    }
    // A copy (it shares the rows): QCoro moves from an lvalue handed to co_return.
    co_return QList<AdminOrder>(_shown);
}

void WaitingBills::showKnown()
{
    _tables.clear();
    try {
        if (_tablesRead)
            _tables = TableResponse::fromJson(*_tablesRead).tables;
    } catch (const std::exception &error) {
        logTablesUnread(error);
    }
    _shown.clear();
    _shownIds.clear();
    showChanges(QSet<QString>(_waiting.cbegin(), _waiting.cend()));
}

void WaitingBills::showChanges(const QSet<QString> &read)
{
    for (qsizetype row = _shownIds.size() - 1; row >= 0; --row) {
        if (read.contains(_shownIds.at(row)) || !_known.contains(_shownIds.at(row))) {
            _shown.removeAt(row);
            _shownIds.removeAt(row);
        }
    }
    qsizetype row = 0;
    for (const QString &clientId : std::as_const(_waiting)) {
        const auto kept = _known.constFind(clientId);
        if (kept == _known.cend() || !kept->row)
            continue;
        if (read.contains(clientId)) {
            _shown.insert(row, kept->row->withTable(_tables));
            _shownIds.insert(row, clientId);
        }
        ++row;
    }
}
