/*
 * Buys one tattoo through a request that takes a list of ids, filled here with one, and accepts
 * the answer when it adds exactly that id.
 */
#include "Views/Shop/TattooShopItemProcessor.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::Shop
{

TattooShopItemProcessor::TattooShopItemProcessor(std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
    std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<Shared::IServerCloset> serverCloset)
    : DrapoShopItemProcessor(std::move(commandExecutor), std::move(logger)), _serverCloset(std::move(serverCloset))
{
}

// The shop holds this processor, and holds it for the purchase while it awaits.
Platform::Task<bool> TattooShopItemProcessor::ProcessInternal(std::shared_ptr<const Presenters::Shop::TattooShopItem> item)
{
    const int id = item->TattooModel()->Id;
    Shared::Models::Dressup::Requests::OwnTattooRequest request;
    request.TattooIds = std::vector<int>{id};
    Shared::Models::Events::DrapoEvents answer = co_await _serverCloset->OwnTattoos(std::move(request));
    // With id 5, an answer adding [5] passes and [5,6] fails even though it holds the tattoo asked
    // for. The verdict is fixed before `answer` is moved from.
    const bool passed = ExactlyOne(answer.AddedTattooIds, id);
    co_return Accept(std::move(answer), passed, "the tattoo " + std::to_string(id));
}

} // namespace Drapo::PresentationLayer::Views::Shop
