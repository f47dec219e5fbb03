/*
 * Renews one clothes item through the server closet and judges the answer by its worn-status
 * events, not by added ids.
 */
#include "Views/Shop/RenewShopItemProcessor.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::Shop
{

RenewShopItemProcessor::RenewShopItemProcessor(std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
    std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<Shared::IServerCloset> serverCloset)
    : DrapoShopItemProcessor(std::move(commandExecutor), std::move(logger)), _serverCloset(std::move(serverCloset))
{
}

// The shop holds this processor, and holds it for the purchase while it awaits.
Platform::Task<bool> RenewShopItemProcessor::ProcessInternal(std::shared_ptr<const Presenters::Shop::RenewClothesShopItem> item)
{
    const int id = item->Clothes()->Id;
    Shared::Models::Dressup::Requests::RenewClothesRequest request;
    // The request takes a list; a renewal from the shop fills it with the single id.
    request.ClothesIds = std::vector<int>{id};
    Shared::Models::Events::DrapoEvents answer = co_await _serverCloset->RenewClothes(std::move(request));
    // Presence and size are tested before `front()`, which needs a non-empty list; the answer is
    // moved only afterwards.
    const bool passed = answer.WornStatusEvents && answer.WornStatusEvents->size() == 1 && answer.WornStatusEvents->front().ClothesId() == id;
    co_return Accept(std::move(answer), passed, "the renewal of the clothes item " + std::to_string(id));
}

} // namespace Drapo::PresentationLayer::Views::Shop
