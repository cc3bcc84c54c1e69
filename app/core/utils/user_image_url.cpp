/*
 * Turns a stored image text into an address through tests in a fixed order. The payment-settings
 * test comes before the scheme tests, so even an absolute address on another host is moved to the
 * configured base when it holds that path.
 */
#include "core/utils/user_image_url.h"

#include "core/utils/api_base_url.h"

namespace
{

QString baseWithoutTrailingSlashes()
{
    QString base = apiBaseUrl();
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}

} // namespace

QString formatUserImageUrl(const QString &stored)
{
    QString text = stored.trimmed();
    if (text.isEmpty())
        return {};
    text.remove(u'"').remove(u'\'');
    const QString base = baseWithoutTrailingSlashes();
    if (const qsizetype at = text.indexOf(QLatin1String("uploads/payment-settings/")); at >= 0)
        return base + u'/' + text.mid(at);
    for (const QLatin1String scheme : {QLatin1String("https://"), QLatin1String("http://")}) {
        const qsizetype last = text.lastIndexOf(scheme);
        if (last > 0 && text.indexOf(scheme, 1) > 0) {
            text = text.mid(last);
            break;
        }
    }
    if (text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://")))
        return text;
    if (text.startsWith(u'/'))
        return base + text;
    if (text.startsWith(QLatin1String("uploads/")))
        return base + u'/' + text;
    return text;
}
