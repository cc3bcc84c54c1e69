#pragma once
// Stands in for the new-order dialog and the new-orders summary: records each order (or count) it is shown
// with and stays open until the test closes it.

#include "core/models/response_model/user_order/socket_order_model.h"

#include <QBindable>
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

    // The summary: the count it opened with, and the count it follows while open.
    QList<int> summaries;
    QBindable<int> summaryCount;

    QCoro::Task<void> showSummary(QBindable<int> count)
    {
        summaries << count.value();
        summaryCount = count;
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
