#pragma once
// Finds the literal texts that reach a look-up through a variable: `trKey(option.labelKey)` with the option
// taken from a table, `trKey(key)` with `key` a parameter some caller passes a literal to, a constant, a
// loop over a list of literals. It reads the sources as text and follows the names a look-up is given
// through the usual forms in this code base; it does not parse C++.

#include <QList>
#include <QString>

namespace KeyFlowScan
{

struct Source {
    QString path;
    QString text;
};

struct Found {
    QString literal;
    QString path;
    QString through; // the name the literal travels under to the look-up
};

// The application's sources below `root`.
QList<Source> readSources(const QString &root);

// The literal texts that reach trKey or trParams through a variable.
QList<Found> literalsReachingVariableLookUps(const QList<Source> &sources);

} // namespace KeyFlowScan
