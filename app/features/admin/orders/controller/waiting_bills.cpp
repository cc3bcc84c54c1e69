#include "features/admin/orders/controller/waiting_bills.h"

#include "platform/dev_log.h"
#include "services/local_db_service/local_database_service.h"

#include <QPointer>
#include <exception>

WaitingBills::WaitingBills(LocalDatabaseService &db, QObject *parent) : QObject(parent), _db(db) {}

QCoro::Task<QList<AdminOrder>> WaitingBills::rows()
{
    QPointer<WaitingBills> self(this);
    QHash<QString, std::int64_t> versions;
    for (auto it = _known.cbegin(); it != _known.cend(); ++it)
        versions.insert(it.key(), it->version);
    const QList<WaitingBill> bills = co_await _db.getWaitingBills(versions);
    if (!self)
        co_return QList<AdminOrder>();

    QHash<QString, Known> known;
    for (const WaitingBill &bill : bills) {
        if (bill.rows) {
            // The bill's outbox record carries the bill's request as sent: its dishes and its table.
            const Json &record = bill.rows->outboxRecord;
            const Json request = record.is_object() ? record.value("payload", Json()) : Json();
            known.insert(bill.clientId,
                         {bill.version, provisionalBoardOrder(bill.rows->provisionalOrder, request)});
        } else if (const auto kept = _known.constFind(bill.clientId); kept != _known.cend()) {
            known.insert(bill.clientId, *kept);
        }
    }
    _known = std::move(known);
    if (_known.isEmpty())
        co_return QList<AdminOrder>();

    QList<TableModel> tables;
    try {
        if (const std::optional<Json> stored = co_await _db.getTables())
            tables = TableResponse::fromJson(*stored).tables;
    } catch (const std::exception &error) {
        devLog(QStringLiteral("⚠️ Counter bills shown without their table numbers: ") +
               QString::fromUtf8(error.what()));
    }
    if (!self)
        co_return QList<AdminOrder>();
    QList<AdminOrder> shown;
    shown.reserve(bills.size());
    for (const WaitingBill &bill : bills) {
        const auto kept = _known.constFind(bill.clientId);
        if (kept != _known.cend() && kept->row)
            shown.append(kept->row->withTable(tables));
    }
    co_return shown;
}
