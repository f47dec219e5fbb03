/*
 * Passes a list of used-sticker events one by one to the user's sticker service.
 */
#include "Services/Sync/UpdateStickersCommand.h"

#include <utility>

namespace Drapo::ApplicationLayer::Sync
{

using Shared::Models::Events::UsedStickerEvent;

UpdateStickersCommand::UpdateStickersCommand(std::shared_ptr<UserServices::IUserStickersService> userStickersService)
    : _userStickersService(std::move(userStickersService))
{
}

void UpdateStickersCommand::ExecuteInternal(std::optional<std::vector<UsedStickerEvent>> events)
{
    // An empty list also changes nothing. Entries are not merged: two for one sticker give two
    // calls, in list order.
    if (!events)
        return;
    for (const UsedStickerEvent& used : *events)
        _userStickersService->SetUsed(used);
}

} // namespace Drapo::ApplicationLayer::Sync
