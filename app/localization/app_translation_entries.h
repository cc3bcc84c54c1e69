#pragma once
// The compiled-in rows of the translation table, one array per locale.

#include <span>

namespace AppTranslations
{

struct Entry {
    const char *key;  // UTF-8
    const char *text; // UTF-8
};

std::span<const Entry> englishEntries();
std::span<const Entry> hindiEntries();

} // namespace AppTranslations
