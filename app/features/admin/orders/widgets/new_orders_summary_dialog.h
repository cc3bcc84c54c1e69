#pragma once
// One dialog for many new orders at once: "12 new orders arrived", following the count while it is open,
// with View Orders (the orders page opens) and Close. The staff live connection shows it in place of a
// dialog per order when more than one order waits. A tap outside does not close it.
//
//   co_await NewOrdersSummaryDialog::open(socket->bindableSummaryCount()); // completes when it closed

#include <QBindable>
#include <QPropertyNotifier>
#include <QWidget>
#include <qcorotask.h>

class QLabel;

class NewOrdersSummaryDialog : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCardWidth = 400;

    explicit NewOrdersSummaryDialog(QBindable<int> count, QWidget *parent = nullptr);

    // Opens the dialog on the navigator and completes when it closes.
    static QCoro::Task<void> open(QBindable<int> count);

private:
    void showCount();
    void close();
    void viewOrders();

    QBindable<int> _count;
    QLabel *_text = nullptr;
    QPropertyNotifier _countWatch;
};
