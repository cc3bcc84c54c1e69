#pragma once
// Stands in for the new-order dialog: records each order it is shown with and stays open until the test
// closes it.

#include "core/models/response_model/user_order/socket_order_model.h"

#include <QList>
#include <QObject>
#include <qcorosignal.h>
#include <qcorotask.h>

class ScriptedNewOrderDialog : public QObject
{
    Q_OBJECT
public:
    QList<SocketOrderModel> shown;
    bool isOpen = false;

    QCoro::Task<void> show(SocketOrderModel order)
    {
        shown << order;
        isOpen = true;
        co_await qCoro(this, &ScriptedNewOrderDialog::closeRequested);
        isOpen = false;
    }

    void close() { Q_EMIT closeRequested(); }

    QStringList shownIds() const
    {
        QStringList ids;
        for (const auto &order : shown)
            ids << order.orderId.value_or(QStringLiteral("<none>"));
        return ids;
    }

Q_SIGNALS:
    void closeRequested();
};
