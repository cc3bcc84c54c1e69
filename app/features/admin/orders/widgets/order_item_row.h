#pragma once
// One line of the order details' items card: name (two lines at most until a tap on it expands the row),
// variant, quantity in a grey pill and amount, with a thin rule under it. The desktop row writes the name and
// variant larger.

#include "features/admin/orders/controller/order_details_data.h"

#include <QLabel>
#include <QWidget>
#include <functional>

class LineLimitedLabel;
class QGridLayout;

class OrderItemRowWidget : public QWidget
{
    Q_OBJECT
public:
    // `onExpandedChanged` tells the page the row's new state, so a redraw keeps it.
    OrderItemRowWidget(const OrderDetailsLine &line, bool expanded = false,
                       std::function<void(bool)> onExpandedChanged = {}, QWidget *parent = nullptr);

    // The proportions 3 : 2 : 1 : 2 of item, variant, quantity and amount, shared with the header row.
    static void applyColumnStretches(QGridLayout *grid);

    bool isExpanded() const { return _expanded; }
    void toggleExpanded();

protected:
    OrderItemRowWidget(const OrderDetailsLine &line, int textSize, bool expanded,
                       std::function<void(bool)> onExpandedChanged, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LineLimitedLabel *_name;
    bool _expanded;
    std::function<void(bool)> _onExpandedChanged;
};

class DesktopOrderItemRowWidget : public OrderItemRowWidget
{
    Q_OBJECT
public:
    DesktopOrderItemRowWidget(const OrderDetailsLine &line, bool expanded = false,
                              std::function<void(bool)> onExpandedChanged = {}, QWidget *parent = nullptr);
};

namespace OrderItemsTable
{

// A header cell of the items card: centred wins over end-aligned; neither is start-aligned.
class Header : public QLabel
{
    Q_OBJECT
public:
    Header(const QString &text, bool center = false, bool end = false, QWidget *parent = nullptr);
};

} // namespace OrderItemsTable
