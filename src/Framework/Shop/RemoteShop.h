/*
 * Declares a shop whose two contracts meet in one processor list: one side adds to it, the other
 * searches it. Both need the same instance, and a processor must be registered before an item of
 * its kind can be bought.
 */
#pragma once

#include "Framework/Shop/IShop.h"
#include "Framework/Wallet/IWallet.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <vector>

namespace Framework::Shop
{

// The shop of the run, bound to both of its contracts as one instance.
class RemoteShop final : public IShop, public IShopProcessorRegister
{
public:
    using Interfaces = Platform::DI::Interfaces<IShop, IShopProcessorRegister>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Wallet::IWallet>, std::shared_ptr<Platform::ILogger>>;

    RemoteShop(std::shared_ptr<Wallet::IWallet> wallet, std::shared_ptr<Platform::ILogger> logger);

    Platform::Task<bool> TryBuy(std::shared_ptr<const ShopItem> item) override;
    void Register(std::shared_ptr<IShopItemProcessor> processor) override;

private:
    std::shared_ptr<Wallet::IWallet> _wallet;
    std::shared_ptr<Platform::ILogger> _logger;
    // In registration order, without nulls or two entries of one concrete type.
    std::vector<std::shared_ptr<IShopItemProcessor>> processors;
};

} // namespace Framework::Shop
