#include "platform/startup_address.h"

#include "platform/dev_log.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace
{

QUrl &stored()
{
    static QUrl address;
    return address;
}

std::optional<QString> &storedData()
{
    static std::optional<QString> data;
    return data;
}

bool &refusedData()
{
    static bool refused = false;
    return refused;
}

bool isStartupAddress(const QUrl &url)
{
    return url.isValid() && !url.isRelative() && !url.scheme().isEmpty() && url.hasQuery();
}

} // namespace

namespace StartupAddress
{

bool isValidPayload(const QString &payload)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{1,%1}$").arg(maxPayloadLength));
    return pattern.match(payload).hasMatch();
}

void setFromArguments(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        const QUrl url(argument.trimmed(), QUrl::StrictMode);
        if (isStartupAddress(url)) {
            set(url);
            return;
        }
    }
    clear();
}

void set(const QUrl &address)
{
    stored() = address;
    storedData().reset();
    refusedData() = false;
    QUrlQuery query(address);
    if (!query.hasQueryItem(QStringLiteral("data")))
        return;
    const QString payload = query.queryItemValue(QStringLiteral("data"), QUrl::FullyDecoded);
    if (isValidPayload(payload)) {
        storedData() = payload;
        return;
    }
    // Treated as absent everywhere: the kept address no longer carries it. The payload itself is not
    // logged: it is outside input of unknown content.
    query.removeAllQueryItems(QStringLiteral("data"));
    stored().setQuery(query);
    refusedData() = true;
    devLog(QStringLiteral("⚠️ Start-up data parameter ignored: not a table payload (%1 characters).")
               .arg(payload.size()));
}

void clear()
{
    stored() = QUrl();
    storedData().reset();
    refusedData() = false;
}

bool hasRefusedCustomerData()
{
    return refusedData();
}

QUrl address()
{
    return stored();
}

QString routeName()
{
    const QString path = stored().path();
    return path.isEmpty() ? QStringLiteral("/") : path;
}

std::optional<QString> customerData()
{
    return storedData();
}

} // namespace StartupAddress
