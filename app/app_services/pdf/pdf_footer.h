#pragma once
// The foot of the PDF invoice: the grand total between rules, the payment method, the thank-you and the
// credit line, every text through the translation table.

#include "app_services/pdf/pdf_scale.h"

#include <QString>
#include <optional>

class PdfRowLayout;

class PdfFooter
{
public:
    // No payment method reads as cash.
    PdfFooter(double grandTotal, std::optional<QString> paymentMethod, double paperWidthMm);

    void addTo(PdfRowLayout &layout) const;

private:
    double _grandTotal;
    std::optional<QString> _paymentMethod;
    PdfScale _scale;
};
