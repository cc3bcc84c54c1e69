#pragma once
// The items cell of a mobile card (see BoardRow::itemsCell): the count badge and, from the third line of the
// order on, the amber "+k more ▾" badge, over one line of the first two lines, at most 160 pixels wide and
// cut with an ellipsis. It is named "items": a tap on it is the card's, which shows every item; its parts
// take no clicks of their own.

#include "core/models/response_model/admin_order/admin_order_response.h"

#include <QWidget>

class ItemsPreviewCell : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kLineWidth = 160;

    explicit ItemsPreviewCell(const AdminOrder &order, QWidget *parent = nullptr);
};
