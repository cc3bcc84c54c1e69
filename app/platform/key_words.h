#pragma once
// Whether a JSON key is one of a few lower-case words, in any case, without making a copy of it: the
// developer log's redaction asks this of every key of every line it writes, and a logged menu has tens of
// thousands of keys.

#include <QLatin1StringView>
#include <QStringView>
#include <initializer_list>

inline bool keyIsOneOf(QStringView key, std::initializer_list<QLatin1StringView> words)
{
    for (const QLatin1StringView word : words) {
        if (key.size() == word.size() && key.compare(word, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
