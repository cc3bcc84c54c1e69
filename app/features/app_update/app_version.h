#pragma once
// A comparable application version: "1.2.3+45", optionally with a leading "v" and a pre-release tag.
// Comparison and equality use major, minor, patch and build; the raw text is kept for display only.

#include <QString>
#include <QtGlobal>

class AppVersion
{
public:
    // Never fails: anything that is not a number reads as 0.
    static AppVersion parse(const QString &text);

    int major() const { return _major; }
    int minor() const { return _minor; }
    int patch() const { return _patch; }
    int build() const { return _build; }
    const QString &raw() const { return _raw; }

    // Negative, 0 or positive; the first differing number of major, minor, patch, build decides.
    int compareTo(const AppVersion &other) const;

    friend bool operator==(const AppVersion &a, const AppVersion &b) { return a.compareTo(b) == 0; }
    friend bool operator!=(const AppVersion &a, const AppVersion &b) { return a.compareTo(b) != 0; }
    friend bool operator<(const AppVersion &a, const AppVersion &b) { return a.compareTo(b) < 0; }
    friend bool operator<=(const AppVersion &a, const AppVersion &b) { return a.compareTo(b) <= 0; }
    friend bool operator>(const AppVersion &a, const AppVersion &b) { return a.compareTo(b) > 0; }
    friend bool operator>=(const AppVersion &a, const AppVersion &b) { return a.compareTo(b) >= 0; }

private:
    int _major = 0;
    int _minor = 0;
    int _patch = 0;
    int _build = 0;
    QString _raw;
};

size_t qHash(const AppVersion &version, size_t seed = 0);
