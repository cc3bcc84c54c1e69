#pragma once
// The module "tunzo_network": everything that needs Qt Network (the REST and plain HTTP clients' transfers,
// the socket's long-polling, the network printer, the connectivity backend) is loaded from it on first use.

#include "platform/optional_module.h"

namespace NetworkModule
{

inline constexpr char kName[] = "tunzo_network";
// What a request says when the module is missing.
inline constexpr char kMissing[] = "the network module could not be loaded";

// The module's entry `symbol` as a function pointer, null when the module or the entry is missing.
template <class Function> Function entry(const char *symbol)
{
    return reinterpret_cast<Function>(OptionalModule::resolve(QString::fromLatin1(kName), symbol));
}

} // namespace NetworkModule
