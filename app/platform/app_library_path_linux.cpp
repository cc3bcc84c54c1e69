/*
 * Asks the dynamic linker which loaded file contains this function's own address.
 */
#include "platform/app_library_path.h"

#include <dlfcn.h>

std::filesystem::path appLibraryPath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&appLibraryPath), &info) == 0 || !info.dli_fname)
        return {};
    return std::filesystem::absolute(info.dli_fname);
}
