/*
 * Parses version text leniently into four numbers, then compares and hashes by those numbers
 * alone, so "v1.2" and "1.2.0" are equal and share a hash.
 */
#include "features/app_update/app_version.h"

#include <QHashFunctions>
#include <QStringList>

namespace
{

// The whole piece must be a number that fits an int: "3a", an empty piece and an overflowing one
// all give 0.
int numberOr0(const QString &piece)
{
    bool ok = false;
    const int n = piece.toInt(&ok);
    return ok ? n : 0;
}

} // namespace

AppVersion AppVersion::parse(const QString &text)
{
    AppVersion v;
    v._raw = text.trimmed();
    if (v._raw.isEmpty()) {
        v._raw = QStringLiteral("0.0.0");
        return v;
    }
    QString rest = v._raw;
    if (rest.startsWith(u'v') || rest.startsWith(u'V'))
        rest = rest.mid(1).trimmed();
    // The build is cut off before the dash is looked for: "v1.2.3-beta+45" gives build 45, then
    // "1.2.3-beta", then 1, 2, 3.
    if (const qsizetype plus = rest.indexOf(u'+'); plus >= 0) {
        // Only the piece between the first and a second "+" is the build.
        v._build = numberOr0(rest.mid(plus + 1).section(u'+', 0, 0));
        rest = rest.left(plus);
    }
    if (const qsizetype dash = rest.indexOf(u'-'); dash >= 0)
        rest = rest.left(dash);
    const QStringList pieces = rest.split(u'.');
    if (pieces.size() >= 1)
        v._major = numberOr0(pieces.at(0));
    if (pieces.size() >= 2)
        v._minor = numberOr0(pieces.at(1));
    if (pieces.size() >= 3)
        v._patch = numberOr0(pieces.at(2));
    return v;
}

int AppVersion::compareTo(const AppVersion &other) const
{
    // A missing build counts as 0, so "1.2.3" sorts before "1.2.3+45".
    for (const auto &[a, b] : {std::pair{_major, other._major}, std::pair{_minor, other._minor},
                               std::pair{_patch, other._patch}, std::pair{_build, other._build}}) {
        if (a != b)
            return a < b ? -1 : 1;
    }
    return 0;
}

size_t qHash(const AppVersion &version, size_t seed)
{
    return qHashMulti(seed, version.major(), version.minor(), version.patch(), version.build());
}
