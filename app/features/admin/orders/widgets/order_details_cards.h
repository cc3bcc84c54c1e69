#pragma once
// The cards of the order details page, shared by its desktop and mobile layouts: the header card with the
// date and the info cards, the items card, the special instructions and the charges.

#include "features/admin/orders/controller/order_details_data.h"

#include <QHash>
#include <memory>

class QWidget;

namespace OrderDetailsCards
{

// Which item rows are expanded, by position; the page keeps it across redraws.
using ExpandedRows = std::shared_ptr<QHash<int, bool>>;

// Desktop: one row of status, customer, table, payment (and GST). Mobile: status and table; payment with
// GST, or with the customer when there is no GST; then the customer when there is GST.
QWidget *headerCard(const OrderDetailsData &shown, bool mobile, QWidget *parent);
QWidget *orderItemsCard(const OrderDetailsData &shown, bool mobile, const ExpandedRows &expanded,
                        QWidget *parent);
QWidget *specialInstructionsCard(const QString &text, QWidget *parent);
QWidget *chargesCard(const OrderDetailsData &shown, QWidget *parent);

} // namespace OrderDetailsCards
