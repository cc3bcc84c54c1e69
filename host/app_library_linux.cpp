#include "app_library.h"

#include <dlfcn.h>

EngineViewController::SymbolLookup loadAppLibrary(const std::string &dataFolder)
{
    void *library = dlopen((dataFolder + "/libapp.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return {};
    return [library](const char *name) { return dlsym(library, name); };
}
