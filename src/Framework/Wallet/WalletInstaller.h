#pragma once

#include "Platform/DI/Installer.h"

namespace Framework::Wallet
{

// Binds `IWallet` to `Wallet`, one instance for the whole run.
class WalletInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Framework::Wallet
