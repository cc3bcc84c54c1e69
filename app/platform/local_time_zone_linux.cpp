#include "platform/local_time_zone.h"

#include <cstdlib>
#include <ctime>

namespace LocalTimeZone
{

void pin()
{
    const char *current = std::getenv("TZ");
    if (current && *current)
        return;
    setenv("TZ", ":/etc/localtime", 1);
    tzset();
}

} // namespace LocalTimeZone
