/*
 * Turns an invoice's charges into right-aligned label and value rows on the shared layout. The
 * amounts arrive ready worked out: nothing is added up here, and the rows keep the order in which
 * the code below tests them.
 */
#include "app_services/pdf/pdf_charges_section.h"

#include "app_services/pdf/pdf_row_layout.h"
#include "core/models/money_text.h"
#include "platform/translator.h"

PdfChargesSection::PdfChargesSection(std::optional<create_invoice_response::Charges> charges,
                                     double paperWidthMm)
    : _charges(std::move(charges)), _scale(paperWidthMm)
{
}

void PdfChargesSection::addTo(PdfRowLayout &layout) const
{
    // Without a charges record even the sub-total row is left out, so the section takes no height.
    if (!_charges)
        return;
    const auto &charges = *_charges;
    const double size = _scale.detail;
    // The sub-total row is unconditional once there is a record; a missing amount prints as zero.
    _buildChargeRow(layout, QStringLiteral("Sub Total:"),
                    MoneyText::twoDecimals(charges.subTotal.value_or(0)), size);
    // Being above zero also proves the optional holds a value, so the dereference below cannot
    // meet an empty one. The minus is put before the formatted text because the amount itself is
    // positive.
    if (charges.discount.value_or(0) > 0)
        _buildChargeRow(layout, QStringLiteral("Discount:"), u'-' + MoneyText::twoDecimals(*charges.discount),
                        size);
    if (charges.loyaltyDiscount.value_or(0) > 0)
        _buildChargeRow(layout, trKey(QStringLiteral("lyRewardLine")) + u':',
                        u'-' + MoneyText::twoDecimals(*charges.loyaltyDiscount), size);
    for (const auto &charge : charges.appliedCharges) {
        // Written as "not above zero" so that missing, zero and negative amounts are all passed
        // over.
        if (!(charge.amount.value_or(0) > 0))
            continue;
        _buildChargeRow(layout, MoneyText::chargeLabel(charge) + u':', MoneyText::twoDecimals(*charge.amount),
                        size);
    }
}

void PdfChargesSection::_buildChargeRow(PdfRowLayout &layout, const QString &label, const QString &value,
                                        double fontSize) const
{
    layout.charge(label, value, fontSize, _scale.chargeColumn);
}
