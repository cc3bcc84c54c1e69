#include "platform/system_credential_store.h"

#include "platform/optional_module.h"

namespace
{

// The storage when the module is missing (its loading failure is logged once).
class UnreachableCredentialStore : public CredentialStore
{
public:
    QCoro::Task<std::optional<QString>> read(QString) override { co_return std::nullopt; }
    QCoro::Task<bool> write(QString, QString) override { co_return false; }
    QCoro::Task<bool> remove(QString) override { co_return false; }
};

} // namespace

std::unique_ptr<CredentialStore> createSystemCredentialStore()
{
    if (auto store = OptionalModule::create<CredentialStore>(QStringLiteral("tunzo_keychain"),
                                                             "tunzoCreateCredentialStore"))
        return store;
    return std::make_unique<UnreachableCredentialStore>();
}
