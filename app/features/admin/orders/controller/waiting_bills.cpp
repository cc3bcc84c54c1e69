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
    bool changed = false;
    for (const WaitingBill &bill : bills) {
        waiting.append(bill.clientId);
        if (!bill.rows)
            continue;
        // The bill's outbox record carries the bill's request as sent: its dishes and its table.
        const Json &record = bill.rows->outboxRecord;
        const Json request = record.is_object() ? record.value("payload", Json()) : Json();
        _known.insert(bill.clientId,
                      {bill.version, provisionalBoardOrder(bill.rows->provisionalOrder, request)});
        changed = true;
    }
    if (changed || waiting != _waiting) {
        const QSet<QString> kept(waiting.cbegin(), waiting.cend());
        _known.removeIf(
            [&kept](QHash<QString, Known>::iterator entry) { return !kept.contains(entry.key()); });
        _waiting = std::move(waiting);
        changed = true;
    }
    if (_waiting.isEmpty()) {
        _shown.clear();
        co_return QList<AdminOrder>();
    }

    std::optional<Json> tables;
    try {
        tables = co_await _db.getTables();
    } catch (const std::exception &error) {
        logTablesUnread(error);
    }
    if (!self)
        co_return QList<AdminOrder>();
    if (changed || tables != _tablesRead) {
        _tablesRead = std::move(tables);
        showKnown();
    }
    // A copy (it shares the rows): QCoro moves from an lvalue handed to co_return.
    co_return QList<AdminOrder>(_shown);
}

void WaitingBills::showKnown()
{
    QList<TableModel> tables;
    try {
        if (_tablesRead)
            tables = TableResponse::fromJson(*_tablesRead).tables;
    } catch (const std::exception &error) {
        logTablesUnread(error);
    }
    _shown.clear();
    _shown.reserve(_waiting.size());
    for (const QString &clientId : std::as_const(_waiting)) {
        const auto kept = _known.constFind(clientId);
        if (kept != _known.cend() && kept->row)
            _shown.append(kept->row->withTable(tables));
    }
}
