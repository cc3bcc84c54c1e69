#pragma once
// The dropdown's search rule: the items whose text, in lower case, contains the search text in lower case,
// in item order. An empty search keeps every item.

#include <QList>
#include <QStringList>

namespace DropdownFilter
{
QList<int> matching(const QStringList &labels, const QString &text);
}
