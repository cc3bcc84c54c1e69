#pragma once
// The C library's local time zone, pinned for the life of the process. Without TZ set, glibc looks at
// /etc/localtime again (a stat call) on every local-time conversion; a page of orders converts thousands of
// dates. Qt-free, so that the Windows form compiles with the Win32 toolchain.

namespace LocalTimeZone
{

// Sets TZ to the system's zone file when TZ is not set (a change of the system's zone while the program
// runs is then seen at the next start). Does nothing where the C library has no such cost.
void pin();

} // namespace LocalTimeZone
