#include "app_library.h"

#include <dlfcn.h>

EngineViewController::SymbolLookup loadAppLibrary(const std::string &dataFolder)
{
    // Lazy binding: a function of the library or of the many libraries it needs is looked up on its first
    // call, not all of them before the first page can be painted. Every symbol is checked when the library
    // and the programs using it are linked, so none is missing at run time.
    void *library = dlopen((dataFolder + "/libapp.so").c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return {};
    return [library](const char *name) { return dlsym(library, name); };
}
