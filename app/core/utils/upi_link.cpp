#include "core/utils/upi_link.h"

#include "core/utils/number_text.h"

#include <QUrl>

namespace UpiLink
{

QString uriComponent(const QString &value)
{
    // QUrl keeps the unreserved set (letters, digits, - . _ ~); the URI-component set adds ! * ' ( ).
    return QString::fromLatin1(QUrl::toPercentEncoding(value, QByteArrayLiteral("!*'()")));
}

QString build(const Fields &fields)
{
    const QString payee = fields.payeeId.trimmed();
    if (payee.isEmpty())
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
