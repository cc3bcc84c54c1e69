#pragma once
// What a screen reader misses on the screen as it stands, read from the accessibility tree the way the
// platform's bridge reads it (names, roles and states of the nodes under the application, its pop-ups
// included): a control read by nothing or by an object name, a switch or check box that does not say whether
// it is on, and, on a Hindi page, a control read in English where the translation table has the Hindi word.

#include <QString>
#include <QStringList>

namespace ReaderAudit
{

enum class Language { english, hindi };

// One line per fault: the kind of fault, the widget's class and object name, and the name read.
QStringList faults(Language language);

} // namespace ReaderAudit
