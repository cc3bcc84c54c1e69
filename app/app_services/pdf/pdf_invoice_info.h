#pragma once
// The invoice number and date row of the PDF invoice and, unless the bill is anonymous, the customer row.

#include "app_services/pdf/pdf_scale.h"

#include <QString>

class PdfRowLayout;

class PdfInvoiceInfo
{
public:
    PdfInvoiceInfo(QString invoiceNumber, QString date, QString customerName, QString customerMobile,
                   double paperWidthMm);

    void addTo(PdfRowLayout &layout) const;

private:
    // A counter bill ("POS", "admin", "guest" or no name) with no real mobile shows no customer row.
    bool _hideCustomerInfo() const;

    QString _invoiceNumber;
    QString _date;
    QString _customerName;
    QString _customerMobile;
    PdfScale _scale;
};
