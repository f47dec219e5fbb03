#pragma once

#include <optional>

#include "Drapo/Shared/Models/Balance/Currency.h"
#include "Drapo/Shared/Models/IDraftable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// One reward of one kind, told by which optional member is present: `Currency` with
// `CurrencyAmount`, `ClothesId`, `MakeupId`, `HairId`, `StickerId` with `StickerAmount`, or
// `TattooId`. The record sets no precedence among them; each reader tests the members it cares
// about.
struct RewardModel final : IDraftable
{
    int Id = 0;
    std::optional<Balance::Currency> Currency;
    std::optional<int> CurrencyAmount;
    std::optional<int> ClothesId;
    std::optional<int> MakeupId;
    std::optional<int> HairId;
    bool IsDraft = false;
    std::optional<int> StickerId;
    std::optional<int> StickerAmount;
    std::optional<int> TattooId;

    int GetId() const override { return Id; }
    bool GetIsDraft() const override { return IsDraft; }
    void SetIsDraft(bool value) override { IsDraft = value; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &RewardModel::Id),
            Field("Currency", &RewardModel::Currency),
            Field("CurrencyAmount", &RewardModel::CurrencyAmount),
            Field("ClothesId", &RewardModel::ClothesId),
            Field("MakeupId", &RewardModel::MakeupId),
            Field("HairId", &RewardModel::HairId),
            Field("IsDraft", &RewardModel::IsDraft),
            Field("StickerId", &RewardModel::StickerId),
            Field("StickerAmount", &RewardModel::StickerAmount),
            Field("TattooId", &RewardModel::TattooId),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Responses
