#pragma once
// Whether Windows has an application registered for links of a scheme (Qt-free, Win32 only).

namespace WinUrlSchemes
{
// A scheme handler is a class key with a "URL Protocol" value.
bool handlerRegistered(const wchar_t *scheme);
} // namespace WinUrlSchemes
