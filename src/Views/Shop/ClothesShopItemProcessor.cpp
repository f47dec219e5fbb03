/*
 * Buys a clothes item by sending its id to the server closet, then judges the answer by the
 * clothes ids it lists as added.
 */
#include "Views/Shop/ClothesShopItemProcessor.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::Shop
{

ClothesShopItemProcessor::ClothesShopItemProcessor(std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
    std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<Shared::IServerCloset> serverCloset)
    : DrapoShopItemProcessor(std::move(commandExecutor), std::move(logger)), _serverCloset(std::move(serverCloset))
{
}

// The shop holds this processor, and holds it for the purchase while it awaits.
Platform::Task<bool> ClothesShopItemProcessor::ProcessInternal(std::shared_ptr<const Presenters::Shop::ClothesShopItem> item)
{
    const int id = item->Clothes()->Id;
    Shared::Models::Dressup::Requests::OwnClothesRequest request;
    request.ClothesId = id;
    Shared::Models::Events::DrapoEvents answer = co_await _serverCloset->OwnClothes(std::move(request));
    // Worked out before the next line moves answer away; inside the Accept call the order of
    // evaluation would not be guaranteed. For id 42 the label passed on is "the clothes item 42".
    const bool passed = ExactlyOne(answer.AddedClothesIds, id);
    co_return Accept(std::move(answer), passed, "the clothes item " + std::to_string(id));
}

} // namespace Drapo::PresentationLayer::Views::Shop
