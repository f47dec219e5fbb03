#pragma once

#include <optional>
#include <vector>

#include "Drapo/Shared/Models/Events/BalanceUpdateList.h"
#include "Drapo/Shared/Models/Events/ItemAmount.h"
#include "Drapo/Shared/Models/Events/WardrobeCostUpdateEvent.h"
#include "Drapo/Shared/Models/Events/WornStatusEvent.h"
#include "Drapo/Shared/Models/Rewards/Responses/LevelUpdateEvent.h"
#include "Drapo/Shared/Models/Rewards/Responses/StarPassSeasonLevelModel.h"
#include "Drapo/Shared/Models/Users/Responses/UserDetailsResponse.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Events
{

// The changes an operation that spends, earns, claims, votes or submits made to the player's
// state, so that the client stays in step without reloading the player. Every list may arrive
// null: a consumer takes null and empty alike. A member the reply leaves out keeps the default
// below (the two lists that start empty, every other member null).
struct DrapoEvents final
{
    // One entry per currency whose balance changed.
    BalanceUpdateList BalanceUpdates;
    std::optional<std::vector<int>> AddedClothesIds;
    // Hair colour variants now owned.
    std::optional<std::vector<int>> AddedHairIds;
    std::optional<std::vector<int>> AddedMakeupIds;
    // The change of the closet value, when it changed.
    std::optional<WardrobeCostUpdateEvent> WardrobeCostUpdates;
    // Level changes, each with the rewards of the levels reached.
    std::optional<std::vector<Rewards::Responses::LevelUpdateEvent>> LevelUpdates =
        std::vector<Rewards::Responses::LevelUpdateEvent>();
    // The player's short details after the operation.
    std::optional<Users::Responses::UserDetailsResponse> UserDetails;
    // Clothes whose worn state changed.
    std::optional<std::vector<WornStatusEvent>> WornStatusEvents = std::vector<WornStatusEvent>();
    // The season-pass levels after the operation.
    std::optional<std::vector<Rewards::Responses::StarPassSeasonLevelModel>> StarPassSeasonLevelModels;
    std::optional<std::vector<int>> AddedTattooIds;
    // Stickers added, each with its number of copies.
    std::optional<std::vector<ItemAmount>> AddedStickers;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("BalanceUpdates", &DrapoEvents::BalanceUpdates),
            Field("AddedClothesIds", &DrapoEvents::AddedClothesIds),
            Field("AddedHairIds", &DrapoEvents::AddedHairIds),
            Field("AddedMakeupIds", &DrapoEvents::AddedMakeupIds),
            Field("WardrobeCostUpdates", &DrapoEvents::WardrobeCostUpdates),
            Field("LevelUpdates", &DrapoEvents::LevelUpdates),
            Field("UserDetails", &DrapoEvents::UserDetails),
            Field("WornStatusEvents", &DrapoEvents::WornStatusEvents),
            Field("StarPassSeasonLevelModels", &DrapoEvents::StarPassSeasonLevelModels),
            Field("AddedTattooIds", &DrapoEvents::AddedTattooIds),
            Field("AddedStickers", &DrapoEvents::AddedStickers),
        };
    }
};

} // namespace Drapo::Shared::Models::Events
