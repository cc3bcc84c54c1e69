#include "gui/kit/dropdown_filter.h"

namespace DropdownFilter
{

QList<int> matching(const QStringList &labels, const QString &text)
{
    const QString needle = text.toLower();
    QList<int> result;
    for (int i = 0; i < labels.size(); ++i)
        if (labels[i].toLower().contains(needle))
            result << i;
    return result;
}

} // namespace DropdownFilter
