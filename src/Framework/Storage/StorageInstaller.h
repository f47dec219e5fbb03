#pragma once

#include "Platform/DI/Installer.h"

namespace Framework::Storage
{

// The storage bindings, each a single instance for the run, in this order: `IIOSKeychain` →
// `NotSupportedIOSKeychain`, `IReinstallProofStorage` → `ServerStorage`, `IApplicationStorage` →
// `PlayerPrefsStorage`, `ITokenStorage` → `TokenStorage`.
class StorageInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Framework::Storage
