#pragma once
// The operating system's credential storage, made by the module "tunzo_keychain". Without the module every
// operation fails as with an unreachable keyring: nothing is read, nothing is kept.

#include "platform/credential_store.h"

#include <memory>

std::unique_ptr<CredentialStore> createSystemCredentialStore();
