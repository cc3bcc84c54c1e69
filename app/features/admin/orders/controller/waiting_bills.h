#pragma once
// This device's counter bills waiting for the backend (the signed-in restaurant's, by the owner of their
// outbox records), as board rows, kept between reads: a read asks the store which bills wait and reads and
// parses only those it does not know yet, so ringing one more bill costs one bill whatever number wait. The
// rows take their table's number and place from the stored table list, and are made again only when the
// bills or that list changed.
//
//   WaitingBills waiting(LocalDatabaseService::instance());
//   const QList<AdminOrder> rows = co_await waiting.rows();

#include "core/models/response_model/admin_order/admin_order_response.h"
#include "features/admin/orders/controller/provisional_board_order.h"

#include <QHash>
#include <QList>
#include <QObject>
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

    // The rows of the known bills in the store's order, with the table list read last.
    void showKnown();

    LocalDatabaseService &_db;
    QHash<QString, Known> _known;
    QStringList _waiting; // the client identifiers, in the store's order
    std::optional<Json> _tablesRead;
    QList<AdminOrder> _shown;
};
