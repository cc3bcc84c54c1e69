/*
 * Looks up entries of the network module through OptionalModule, and shows the user a message at
 * the first lookup that fails, but not at later ones.
 */
#include "platform/network_module.h"

#include "platform/optional_module.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"

namespace NetworkModule
{

void *resolve(const char *symbol)
{
    void *entry = OptionalModule::resolve(QString::fromLatin1(kName), symbol);
    static bool told = false;
    if (!entry && !std::exchange(told, true))
        UserFeedback::instance().showMessage(trKey(QStringLiteral("networkModuleMissing")), 10);
    return entry;
}

} // namespace NetworkModule
