/*
 * Buys a sticker and attaches the id of the selected challenge, when there is one, to the request.
 * The verdict rests on the stickers the answer adds, which are objects with an `Id` rather than
 * plain ids.
 */
#include "Views/Shop/StickerShopItemProcessor.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::Shop
{

StickerShopItemProcessor::StickerShopItemProcessor(std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
    std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<Shared::IServerCloset> serverCloset,
        std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallengeService)
    : DrapoShopItemProcessor(std::move(commandExecutor), std::move(logger)), _serverCloset(std::move(serverCloset)), _selectedChallengeService(std::move(selectedChallengeService))
{
}

// The shop holds this processor, and holds it for the purchase while it awaits.
Platform::Task<bool> StickerShopItemProcessor::ProcessInternal(std::shared_ptr<const Presenters::Shop::StickerShopItem> item)
{
    const int id = item->StickerModel()->Id;
    Shared::Models::Dressup::Requests::OwnStickerRequest request;
    request.StickerId = id;
    // Read before the wait, so a selection changed while the server answers does not alter this
    // request. With no selection `ChallengeId` keeps its default.
    if (auto challenge = _selectedChallengeService->SelectedChallenge())
        request.ChallengeId = challenge->Id;
    Shared::Models::Events::DrapoEvents answer = co_await _serverCloset->OwnSticker(std::move(request));
    // `ExactlyOne` takes a list of int, so the same test is spelled out here.
    const bool passed = answer.AddedStickers && answer.AddedStickers->size() == 1 && answer.AddedStickers->front().Id == id;
    co_return Accept(std::move(answer), passed, "the sticker " + std::to_string(id));
}

} // namespace Drapo::PresentationLayer::Views::Shop
