#pragma once
// Every item of one order in a dialog: quantity, name, variant and line amount, and the order's total.
//
//   OrderItemsDialog::open(order);

#include "core/models/response_model/admin_order/admin_order_response.h"

#include <QWidget>

class OrderItemsDialog : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 420;

    explicit OrderItemsDialog(const AdminOrder &order, QWidget *parent = nullptr);

    static void open(const AdminOrder &order);

private:
    void close();
};
