#pragma once
// The items table of the PDF invoice: the column titles, one row per item (name on at most two lines,
// quantity, rate and quantity × rate without decimals) and the bold totals row with the sub-total text.

#include "app_services/pdf/pdf_scale.h"
#include "core/models/response_model/admin_order/create_invoice_response.h"

#include <QList>
#include <QString>

class PdfRowLayout;

class PdfItemsTable
{
public:
    PdfItemsTable(QList<create_invoice_response::Item> items, QString subTotalText, double paperWidthMm);

    void addTo(PdfRowLayout &layout) const;

private:
    QList<create_invoice_response::Item> _items;
    QString _subTotalText;
    PdfScale _scale;
};
