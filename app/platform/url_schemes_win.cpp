/*
 * Looks the scheme up as a key under HKEY_CLASSES_ROOT; a key that cannot be opened counts as no
 * handler.
 */
#include "platform/url_schemes_win.h"

#include <windows.h>

namespace WinUrlSchemes
{

bool handlerRegistered(const wchar_t *scheme)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, scheme, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    // Only the value's presence matters, so its data is not fetched.
    const bool registered =
        RegQueryValueExW(key, L"URL Protocol", nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
    RegCloseKey(key);
    return registered;
}

} // namespace WinUrlSchemes
