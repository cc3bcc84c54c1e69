#pragma once
// This device's counter bills waiting for the backend (the signed-in restaurant's, by the owner of their
// outbox records), as board rows, kept between reads: a read asks the store what changed since the last one
// and reads and parses only the bills added or rewritten, so ringing one more bill costs one bill whatever
// number wait. The rows take their table's number and place from the stored table list; a bill read again
// or gone changes its own row only, and every row is made again only when that list changed.
//
//   WaitingBills waiting(LocalDatabaseService::instance());
//   const QList<AdminOrder> rows = co_await waiting.rows();

#include "core/models/response_model/admin_order/admin_order_response.h"
#include "features/admin/orders/controller/provisional_board_order.h"
#include "services/local_db_service/outbox_record.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <qcorotask.h>

class LocalDatabaseService;

class WaitingBills : public QObject
{
    Q_OBJECT
public:
    explicit WaitingBills(LocalDatabaseService &db, QObject *parent = nullptr);

    // The waiting bills in the store's order; a bill that cannot be read as an order is left out.
    QCoro::Task<QList<AdminOrder>> rows();

private:
    struct Known {
        std::int64_t version = 0;
        std::optional<ProvisionalBoardOrder> row; // none: unreadable, and not read again
    };

    // Takes in the bills of a whole answer; the client identifiers of those read or gone.
    QSet<QString> takeWhole(const QList<WaitingBill> &bills);
    // Takes in an answer of changes; the client identifiers of those read or gone.
    QSet<QString> takeChanges(const WaitingBillChanges &changes);
    void keep(const WaitingBill &bill);
    // Every row made again, with the table list read last.
    void showKnown();
    // The rows of the bills `changed` (read again, new or gone) leave; those still known come back at their
    // place in the store's order.
    void showChanges(const QSet<QString> &changed);

    LocalDatabaseService &_db;
    std::uint64_t _stamp = 0; // of the store's last answer
    QHash<QString, Known> _known;
    QStringList _waiting; // the client identifiers, in the store's order (ascending)
    std::optional<Json> _tablesRead;
    QList<TableModel> _tables; // the table list read, as tables
    QList<AdminOrder> _shown;
    QStringList _shownIds; // the client identifier of each row shown
};
