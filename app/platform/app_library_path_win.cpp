/*
 * Finds the module that contains this function's own address, then asks Windows for its file name.
 */
#include "platform/app_library_path.h"

#include <windows.h>

std::filesystem::path appLibraryPath()
{
    HMODULE module = nullptr;
    const DWORD flags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    if (!GetModuleHandleExW(flags, reinterpret_cast<LPCWSTR>(&appLibraryPath), &module))
        return {};
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    // A length equal to the buffer size means the name was cut off, so no path is given.
    if (length == 0 || length == MAX_PATH)
        return {};
    return std::filesystem::path(std::wstring(path, length));
}
