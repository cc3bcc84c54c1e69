#pragma once
// The receipt-like preview of the table's bill on the payment page: one line per dish (equal dishes of
// several orders merged), the subtotal, each charge summed over the orders, and the grand total. It is built
// from the same orders as the amount to pay (UserPaymentController::payableOrders), and each order counts
// with the same amount, so the grand total shown is the amount the UPI link asks for.

#include "core/models/response_model/user_order/order_history_response.h"
#include "core/models/response_model/user_order/qr_info_response.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

struct BillPreview {
    struct Line {
        QString name;    // the dish, with the loyalty-reward mark for a free item
        QString variant; // empty when none
        int quantity = 1;
        double price = 0.0; // unit price
        double total() const { return quantity * price; }
    };

    QString restaurantName; // "Restaurant" when absent
    QString address;
    QString phone;
    QString tableNumber;
    QString orderReferences; // "#A12, #A13"
    QDateTime date;          // the first order's, else the moment of building
    QList<Line> lines;
    double subtotal = 0.0;
    QList<std::pair<QString, double>> charges; // in the order first met
    double grandTotal = 0.0;

    // No orders: the page shows no preview.
    bool isEmpty() const { return _orderCount == 0; }

    static BillPreview build(const QList<OrderHistory> &orders, const std::optional<QrInfoResponse> &table,
                             const QDateTime &now);

private:
    int _orderCount = 0;
};
