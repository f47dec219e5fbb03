/*
 * Buys one make-up item by asking the server closet to own its id; the base class keeps the answer
 * and is given the verdict reached here.
 */
#include "Views/Shop/MakeUpShopItemProcessor.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::Shop
{

MakeUpShopItemProcessor::MakeUpShopItemProcessor(std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
    std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<Shared::IServerCloset> serverCloset)
    : DrapoShopItemProcessor(std::move(commandExecutor), std::move(logger)), _serverCloset(std::move(serverCloset))
{
}

// The shop holds this processor, and holds it for the purchase while it awaits.
Platform::Task<bool> MakeUpShopItemProcessor::ProcessInternal(std::shared_ptr<const Presenters::Shop::MakeUpShopItem> item)
{
    const int id = item->Model()->Id;
    Shared::Models::Dressup::Requests::OwnMakeupRequest request;
    request.MakeupId = id;
    Shared::Models::Events::DrapoEvents answer = co_await _serverCloset->OwnMakeup(std::move(request));
    // Must come before the move below, which hands the answer's lists to `Accept`. For id 12 an
    // answer of [12] passes and [12,12] fails.
    const bool passed = ExactlyOne(answer.AddedMakeupIds, id);
    co_return Accept(std::move(answer), passed, "the make-up " + std::to_string(id));
}

} // namespace Drapo::PresentationLayer::Views::Shop
