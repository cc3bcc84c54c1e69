#pragma once
// Route names of the guest screens pushed from customer mode. Each name holds its view's class name, which
// the live-event handlers test for (for example "UserPaymentScreen" while the payment screen is on top). The
// home, cart, notification and bills routes are shared with other levels and live in platform/page_routes.h.
#include <QString>

namespace GuestRoutes
{

inline const QString searchMenu = QStringLiteral("/SearchMenuScreen");
inline const QString fullMenu = QStringLiteral("/FullMenuScreen");
inline const QString orderProgress = QStringLiteral("/PrepaarationDetails");
inline const QString payment = QStringLiteral("/UserPaymentScreen");
inline const QString invoicePreview = QStringLiteral("/UserInvoicePreviewScreen");
inline const QString feedback = QStringLiteral("/FeedbackScreen");
inline const QString myRewards = QStringLiteral("/MyRewardsScreen");

} // namespace GuestRoutes
