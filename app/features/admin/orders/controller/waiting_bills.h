#pragma once
// This device's counter bills waiting for the backend (the signed-in restaurant's, by the owner of their
// outbox records), as board rows, kept between reads: a read asks the store which bills wait and reads and
// parses only those it does not know yet, so ringing one more bill costs one bill whatever number wait. The
// rows take their table's number and place from the stored table list; a bill read again or gone changes
// its own row only, and every row is made again only when that list changed.
//
//   WaitingBills waiting(LocalDatabaseService::instance());
//   const QList<AdminOrder> rows = co_await waiting.rows();

#include "core/models/response_model/admin_order/admin_order_response.h"
#include "features/admin/orders/controller/provisional_board_order.h"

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

    // Every row made again, with the table list read last.
    void showKnown();
    // The rows of the bills `read` (read again or new) and of bills gone leave; those read come in at their
    // place in the store's order.
    void showChanges(const QSet<QString> &read);

    LocalDatabaseService &_db;
    QHash<QString, Known> _known;
    QStringList _waiting; // the client identifiers, in the store's order
    std::optional<Json> _tablesRead;
    QList<TableModel> _tables; // the table list read, as tables
    QList<AdminOrder> _shown;
    QStringList _shownIds; // the client identifier of each row shown
};
