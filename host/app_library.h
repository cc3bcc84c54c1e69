#pragma once
// Loads the application library from the project's data folder ("app.dll" on Windows, "libapp.so"
// elsewhere). It stays loaded for the life of the process: the application object it creates lives as long.

#include "engine_view_controller.h"

#include <string>

// The lookup of the library's exported functions; an empty function when the library cannot be loaded.
EngineViewController::SymbolLookup loadAppLibrary(const std::string &dataFolder);
