/*
 * Adds the invoice number and date, then decides from name and mobile together whether a customer
 * row follows. Both tests trim and lower-case their input first, so the placeholder lists must
 * hold lower-case words.
 */
#include "app_services/pdf/pdf_invoice_info.h"

#include "app_services/pdf/pdf_row_layout.h"

#include <QStringList>

namespace
{

// Empty, "n/a", "na", "-" (any case) or only zeros: the mobile counter bills store for nobody.
bool mobileIsAbsent(const QString &mobile)
{
    static const QStringList placeholders{QString(), QStringLiteral("n/a"), QStringLiteral("na"),
                                          QStringLiteral("-")};
    const QString m = mobile.trimmed().toLower();
    // Comparing the count of zeros with the length finds numbers of any length made of zeros:
    // "0000000000" has 10 of 10, "9000000000" has 9 of 10 and is kept as real.
    return placeholders.contains(m) || m.count(u'0') == m.size();
}

} // namespace

PdfInvoiceInfo::PdfInvoiceInfo(QString invoiceNumber, QString date, QString customerName,
                               QString customerMobile, double paperWidthMm)
    : _invoiceNumber(std::move(invoiceNumber)), _date(std::move(date)),
      _customerName(std::move(customerName)), _customerMobile(std::move(customerMobile)), _scale(paperWidthMm)
{
}

bool PdfInvoiceInfo::_hideCustomerInfo() const
{
    static const QStringList anonymousNames{QString(), QStringLiteral("pos"), QStringLiteral("admin"),
                                            QStringLiteral("guest")};
    // Both parts must hold: "POS" with a real mobile still gets its row, and so does a named
    // customer without one.
    return anonymousNames.contains(_customerName.trimmed().toLower()) && mobileIsAbsent(_customerMobile);
}

void PdfInvoiceInfo::addTo(PdfRowLayout &layout) const
{
    layout.pairOnOneLine(QStringLiteral("Invoice Number: ") + _invoiceNumber.toUpper(), _date, _scale.detail);
    if (!_hideCustomerInfo()) {
        layout.gap(2);
        layout.pair(QStringLiteral("Customer: ") + _customerName,
                    mobileIsAbsent(_customerMobile) ? QString()
                                                    : QString(QStringLiteral("Mobile: ") + _customerMobile),
                    _scale.detail);
    }
    layout.gap(_scale.infoGap);
}
