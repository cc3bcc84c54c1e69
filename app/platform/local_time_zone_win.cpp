#include "platform/local_time_zone.h"

namespace LocalTimeZone
{

// The Windows C library keeps its zone once read.
void pin() {}

} // namespace LocalTimeZone
