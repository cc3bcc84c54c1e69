/*
 * Turns the UTF-8 data folder into a wide path, loads the library from it and wraps the module
 * handle in a lookup by name.
 */
#include "app_library.h"

#include <windows.h>

namespace
{

std::wstring widen(const std::string &utf8)
{
    if (utf8.empty())
        return {};
    // The first call only measures; with an explicit length no terminator is counted, so the
    // string has exactly the converted size.
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

} // namespace

EngineViewController::SymbolLookup loadAppLibrary(const std::string &dataFolder)
{
    const std::wstring path = widen(dataFolder) + L"\\app.dll";
    HMODULE library = LoadLibraryW(path.c_str());
    if (!library)
        return {};
    return [library](const char *name) { return reinterpret_cast<void *>(GetProcAddress(library, name)); };
}
