#pragma once
// Which signed-in accounts may open a page: the route table gives a route a check, and the navigator refuses
// a page whose check says no (to, off and offAll then return null, keep the stack and show kRefusedText).
// A route without a check opens for everyone.
//
//   RouteAccess::restrict(PageRoutes::qrUpload, [] { return SettingsRights::currentUserMay(...); });
//   if (RouteAccess::mayOpen(PageRoutes::qrUpload)) ...

#include <QString>
#include <functional>

namespace RouteAccess
{

inline const QString kRefusedText = QStringLiteral("You do not have access to this page.");

void restrict(const QString &route, std::function<bool()> mayOpen);
bool mayOpen(const QString &route);
// Drops every check (the navigator's reset does, with its routes).
void clear();

} // namespace RouteAccess
