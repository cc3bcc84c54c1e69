/*
 * Calls the registrar synchronously for each name, in array order.
 */
#include "host_plugins.h"

void registerHostPlugins(const std::function<void(const char *name)> &registrar)
{
    for (const char *name : kHostPluginOrder)
        registrar(name);
}
