#include "shell/startup_mode.h"

#include "platform/startup_address.h"
#include "session/session_state.h"

#include <QUrlQuery>

namespace StartupMode
{

void decide()
{
    // The parameter's presence means customer mode. The start-up address keeps it only when it holds a table
    // payload; an empty or malformed one leaves no payload, and the guest sees the invalid table link page.
    const bool customer = QUrlQuery(StartupAddress::address()).hasQueryItem(QStringLiteral("data")) ||
                          StartupAddress::hasRefusedCustomerData();
    SessionState &session = SessionState::instance();
    session.setCustomerMode(customer);
    session.setCustomerData(customer ? StartupAddress::customerData().value_or(QString()) : QString());
}

} // namespace StartupMode
