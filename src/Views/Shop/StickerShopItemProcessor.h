/*
 * Sets up the sticker purchase with a fourth injected dependency, the selected challenge, which
 * goes into the request along with the item's id. `Inject` lists the dependencies in the
 * constructor's order, so a new one has to be added to both.
 */
#pragma once

#include "Api/User/ISelectedChallengeService.h"
#include "Api/Server/IServerCloset.h"
#include "Presenters/Shop/StickerShopItem.h"
#include "Views/Shop/DrapoShopItemProcessor.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Shop
{

// Buys one more copy of a sticker; during a challenge the request names it.
class StickerShopItemProcessor final : public DrapoShopItemProcessor<Presenters::Shop::StickerShopItem>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<::Framework::Core::Commands::CommandExecutor>,
                                             std::shared_ptr<Platform::ILogger>, std::shared_ptr<Shared::IServerCloset>, std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService>>;

    StickerShopItemProcessor(std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
        std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<Shared::IServerCloset> serverCloset,
        std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallengeService);

protected:
    Platform::Task<bool> ProcessInternal(std::shared_ptr<const Presenters::Shop::StickerShopItem> item) override;

private:
    std::shared_ptr<Shared::IServerCloset> _serverCloset;
    // Asked anew at each purchase rather than read once, so a processor that lives through several
    // challenges names the one selected then.
    std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> _selectedChallengeService;
};

} // namespace Drapo::PresentationLayer::Views::Shop
