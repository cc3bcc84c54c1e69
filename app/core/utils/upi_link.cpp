/*
 * Builds the payment link once payee and amount have passed their checks. build refuses an amount
 * that checkAmount does not class as payable, and both use NumberText::money, so the amount judged
 * is the amount written.
 */
#include "core/utils/upi_link.h"

#include "core/utils/number_text.h"

#include <QUrl>
#include <cmath>

namespace UpiLink
{

QString uriComponent(const QString &value)
{
    // QUrl keeps the unreserved set (letters, digits, - . _ ~); the URI-component set adds ! * ' ( ).
    return QString::fromLatin1(QUrl::toPercentEncoding(value, QByteArrayLiteral("!*'()")));
}

AmountCheck checkAmount(double amount)
{
    // NaN fails every comparison, so the range test below could not reject it.
    if (!std::isfinite(amount))
        return AmountCheck::notPayable;
    // Judged as the link writes it: 0.004 and -0.004 ask for 0.00.
    const double written = NumberText::money(amount).toDouble();
    // The limit applies after rounding: 100000.004 is written as 100000.00 and passes, while
    // 100000.01 does not.
    if (written < 0 || written > largestAmount)
        return AmountCheck::notPayable;
    return written > 0 ? AmountCheck::payable : AmountCheck::nothingToPay;
}

QString build(const Fields &fields)
{
    const QString payee = fields.payeeId.trimmed();
    if (payee.isEmpty())
        return {};
    if (fields.amount && checkAmount(*fields.amount) != AmountCheck::payable)
        return {};
    QString link = QStringLiteral("upi://pay?pa=") + uriComponent(payee) + QStringLiteral("&pn=") +
                   uriComponent(fields.payeeName);
    if (fields.amount)
        link += QStringLiteral("&am=") + uriComponent(NumberText::money(*fields.amount));
    link += QStringLiteral("&cu=INR");
    if (fields.note)
        link += QStringLiteral("&tn=") + uriComponent(*fields.note);
    return link;
}

} // namespace UpiLink
