#include "platform/named_dialogs.h"

#include <QByteArray>
#include <QHash>

namespace
{

QHash<QByteArray, std::any> &openers()
{
    static QHash<QByteArray, std::any> registered;
    return registered;
}

} // namespace

namespace Navigation::detail
{

void registerOpener(const char *name, std::any opener)
{
    openers().insert(QByteArray(name), std::move(opener));
}

const std::any *opener(const char *name)
{
    const auto found = openers().constFind(QByteArray::fromRawData(name, qstrlen(name)));
    return found == openers().constEnd() ? nullptr : &found.value();
}

} // namespace Navigation::detail
