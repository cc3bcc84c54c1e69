#include "platform/route_access.h"

#include <QHash>

namespace RouteAccess
{
namespace
{

QHash<QString, std::function<bool()>> &checks()
{
    static QHash<QString, std::function<bool()>> held;
    return held;
}

} // namespace

void restrict(const QString &route, std::function<bool()> mayOpen)
{
    checks().insert(route, std::move(mayOpen));
}

bool mayOpen(const QString &route)
{
    const auto check = checks().constFind(route);
    return check == checks().cend() || !*check || (*check)();
}

void clear()
{
    checks().clear();
}

} // namespace RouteAccess
