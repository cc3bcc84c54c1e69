#pragma once
// One counted customer of the list: the initial in a circle, the name and mobile number, the counted orders
// with the next reward, a chip with the number of ready rewards, and a chevron. The whole tile is clickable.

#include "core/models/response_model/loyalty/loyalty_customer_row.h"

#include <QAbstractButton>

class LoyaltyCustomerTile : public QAbstractButton
{
    Q_OBJECT
public:
    explicit LoyaltyCustomerTile(const LoyaltyCustomerRow &row, QWidget *parent = nullptr);

    // "A" for "asha", "#" without a name.
    static QString initialOf(const LoyaltyCustomerRow &row);
    // "Asha · 98…", "NA · 98…" without a name.
    static QString titleOf(const LoyaltyCustomerRow &row);
    // The counted orders, then the next reward when both it and the orders to it are known.
    static QString progressOf(const LoyaltyCustomerRow &row);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
};
