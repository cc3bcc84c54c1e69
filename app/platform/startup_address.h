#pragma once
// The address the program was started with: the first command-line argument that is an absolute address
// with a query (kudelo "https://host/?data=PAYLOAD"). Its `data` query parameter carries a table's QR payload
// and switches the program into customer mode.
//
// The payload is checked against a strict pattern (letters, digits, "-" and "_", 1 to 128 characters) before
// anything uses it; a payload that fails is removed from the kept address and only remembered as refused.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace StartupAddress
{

inline constexpr int maxPayloadLength = 128;

// Finds the start-up address among the arguments and keeps it for the run (none when no argument is one).
void setFromArguments(const QStringList &arguments);
void set(const QUrl &address);
void clear();

// The start-up address (without a refused `data` parameter), or an empty URL.
QUrl address();
// The route the address names ("/LoginScreen"), or "/" when none.
QString routeName();
// The checked `data` payload, or none (absent, empty or refused by the pattern).
std::optional<QString> customerData();
// True when the address carried a `data` parameter that was empty or refused: a damaged table link, which
// opens the "invalid table link" page instead of customer mode (and sends no request).
bool hasRefusedCustomerData();

// True when `payload` may be used as a table payload.
bool isValidPayload(const QString &payload);

} // namespace StartupAddress
