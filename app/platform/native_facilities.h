#pragma once
// Registration of the native facilities (audio, connectivity, file picker, printers, URL launcher, …).
// The host names each facility once, in its fixed order, before the main window shows; the application puts
// the facility's implementation into the service registry. Tests register fakes directly with Get::put
// instead.

#include <QStringList>

namespace NativeFacilities
{

// Registers the implementation of the named facility. Returns false for a name the application does not know.
bool registerFacility(const char *name);

// The names registered so far, in order.
QStringList registrationOrder();

} // namespace NativeFacilities
