/*
 * Ties the shop's renewal item to the server closet: the injected executor and logger go to the
 * base class, and the closet stays here for the request.
 */
#pragma once

#include "Api/Server/IServerCloset.h"
#include "Presenters/Shop/RenewClothesShopItem.h"
#include "Views/Shop/DrapoShopItemProcessor.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Shop
{

class RenewShopItemProcessor final : public DrapoShopItemProcessor<Presenters::Shop::RenewClothesShopItem>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<::Framework::Core::Commands::CommandExecutor>,
                                             std::shared_ptr<Platform::ILogger>, std::shared_ptr<Shared::IServerCloset>>;

    RenewShopItemProcessor(std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
        std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<Shared::IServerCloset> serverCloset);

protected:
    // Gives true when the answer is the renewal asked for; the base class has stored that answer
    // by then, for `OnSuccessInternal` to apply.
    Platform::Task<bool> ProcessInternal(std::shared_ptr<const Presenters::Shop::RenewClothesShopItem> item) override;

private:
    std::shared_ptr<Shared::IServerCloset> _serverCloset;
};

} // namespace Drapo::PresentationLayer::Views::Shop
