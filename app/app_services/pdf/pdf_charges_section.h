#pragma once
// The charges of the PDF invoice at the right edge: the sub-total, a discount, a loyalty reward and each
// applied charge with an amount; nothing without a charges record.

#include "app_services/pdf/pdf_scale.h"
#include "core/models/response_model/admin_order/create_invoice_response.h"

#include <QString>
#include <optional>

class PdfRowLayout;

class PdfChargesSection
{
public:
    PdfChargesSection(std::optional<create_invoice_response::Charges> charges, double paperWidthMm);

    void addTo(PdfRowLayout &layout) const;

private:
    void _buildChargeRow(PdfRowLayout &layout, const QString &label, const QString &value,
                         double fontSize) const;

    std::optional<create_invoice_response::Charges> _charges;
    PdfScale _scale;
};
