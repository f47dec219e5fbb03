/*
 * Buys one hair colour: the id is read from the item, sent to the server closet and checked
 * against the ids the answer adds.
 */
#include "Views/Shop/HairColorShopItemProcessor.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::Shop
{

HairColorShopItemProcessor::HairColorShopItemProcessor(std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
    std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<Shared::IServerCloset> serverCloset)
    : DrapoShopItemProcessor(std::move(commandExecutor), std::move(logger)), _serverCloset(std::move(serverCloset))
{
}

// The shop holds this processor, and holds it for the purchase while it awaits.
Platform::Task<bool> HairColorShopItemProcessor::ProcessInternal(std::shared_ptr<const Presenters::Shop::HairColorShopItem> item)
{
    const int id = item->HairModel()->Id;
    Shared::Models::Dressup::Requests::OwnHairRequest request;
    request.HairId = id;
    Shared::Models::Events::DrapoEvents answer = co_await _serverCloset->OwnHair(std::move(request));
    // The test reads the answer before the next line moves it into `Accept`. For id 7, [7] passes,
    // while no list, an empty one, [8] and [7,8] fail.
    const bool passed = ExactlyOne(answer.AddedHairIds, id);
    co_return Accept(std::move(answer), passed, "the hair colour " + std::to_string(id));
}

} // namespace Drapo::PresentationLayer::Views::Shop
