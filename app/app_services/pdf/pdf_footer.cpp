/*
 * Closes the invoice with centred lines added to the shared layout. The grand total is printed as
 * the caller gives it, not worked out from items or charges.
 */
#include "app_services/pdf/pdf_footer.h"

#include "app_services/pdf/pdf_row_layout.h"
#include "core/models/money_text.h"
#include "core/utils/string_extensions.h"
#include "platform/translator.h"

PdfFooter::PdfFooter(double grandTotal, std::optional<QString> paymentMethod, double paperWidthMm)
    : _grandTotal(grandTotal), _paymentMethod(std::move(paymentMethod)), _scale(paperWidthMm)
{
}

void PdfFooter::addTo(PdfRowLayout &layout) const
{
    const QString separator = QStringLiteral(" : ");
    // The rules above and below use the same band height, which keeps the bold total evenly
    // framed.
    layout.rule(_scale.ruleSpace);
    layout.centred(trKey(QStringLiteral("grandTotal")) + separator + MoneyText::twoDecimals(_grandTotal),
                   _scale.grandTotal, true);
    layout.rule(_scale.ruleSpace);
    layout.gap(_scale.footerGap);
    // Cash stands in for a missing method only; a present but empty string goes through the
    // capitalising call instead.
    const QString method = _paymentMethod ? CustomStringCase::capitalizeFirstLetter(*_paymentMethod)
                                          : trKey(QStringLiteral("cash"));
    layout.centred(trKey(QStringLiteral("paymentMethod")) + separator + method, _scale.detail);
    layout.gap(_scale.footerGap);
    layout.centred(trKey(QStringLiteral("thankYouVisitAgain")), _scale.thanks);
    layout.gap(1);
    layout.centred(trKey(QStringLiteral("tunzoMessage")), _scale.thanks);
}
