#pragma once

#include "Platform/DI/Installer.h"

namespace Framework::Shop
{

// Binds `RemoteShop` to `IShop` and `IShopProcessorRegister`, one instance for the whole run.
class ShopInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Framework::Shop
