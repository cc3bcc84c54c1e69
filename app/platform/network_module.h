#pragma once
// The module "tunzo_network": everything that needs Qt Network (the REST and plain HTTP clients' transfers,
// the socket's long-polling, the network printer, the connectivity backend) is loaded from it on first use,
// so the program's start does not load Qt Network and the Kerberos and proxy libraries it brings.
//
// Without the module the program works offline: requests fail as connection errors (bills stay in the
// outbox), the live connection keeps trying, and the user is told once.

#include <QString>

class QObject;

namespace NetworkModule
{

inline constexpr char kName[] = "tunzo_network";
// What a request says when the module is missing.
inline constexpr char kMissing[] = "the network module could not be loaded";

// The module's entry `symbol`, null when the module or the entry is missing.
void *resolve(const char *symbol);

template <class Function> Function entry(const char *symbol)
{
    return reinterpret_cast<Function>(resolve(symbol));
}

// What the module's entry `symbol` makes as a child of `parent`, or a `StandIn` when the module is missing.
template <class T, class StandIn> T *make(const char *symbol, QObject *parent)
{
    using Create = T *(*)(QObject *);
    if (const auto create = entry<Create>(symbol))
        return create(parent);
    return new StandIn(parent);
}

} // namespace NetworkModule
