#pragma once
// One invoice of the guest's bills list: the restaurant's logo tile, name and address with "Paid" at the
// right, a thin divider, then the invoice number and when the order was placed, with the amount and a
// chevron at the right. A tap anywhere runs `onTap`.

#include "core/models/response_model/invoice/user_invoices_response.h"
#include "gui/kit/hover_widget.h"

class UserInvoiceCard : public HoverWidget
{
    Q_OBJECT
public:
    UserInvoiceCard(const InvoiceData &invoice, std::function<void()> onTap, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
