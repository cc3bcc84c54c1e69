#pragma once
// Resolves a C function of a library loaded at run time into a pointer typed by the function's own
// declaration (`decltype(&cupsCreateJob)`), so every call through it is checked by the compiler.

#include <QLibrary>

// False, and `function` null, when the library has no `symbol`.
template <class F> bool resolveLibraryFunction(QLibrary &library, F &function, const char *symbol)
{
    function = reinterpret_cast<F>(library.resolve(symbol));
    return function != nullptr;
}
