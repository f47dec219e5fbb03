/*
 * Holds one gift as three private values, set by the constructor and exposed through accessors
 * that the JSON member list also uses. There are no setters and no default constructor, so a gift
 * cannot exist without a stated kind.
 */
#pragma once

#include <optional>
#include <vector>

#include <utility>

#include "Drapo/Shared/Models/Rewards/Responses/GiftType.h"
#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// One gift: what it gives, its kind and when it becomes available. Immutable once built.
class GiftResponse final
{
public:
    // The type is written `Responses::GiftType` because inside this class the plain name
    // `GiftType` means the accessor below. The rewards are moved into place, while the small kind
    // and date values are copied.
    GiftResponse(Platform::Nullable<std::vector<RewardModel>> rewards,
                 Responses::GiftType giftType,
                 std::optional<Platform::DateTimeOffset> availableOn)
        : _rewards(std::move(rewards)), _giftType(giftType), _availableOn(availableOn)
    {
    }

    const Platform::Nullable<std::vector<RewardModel>>& Rewards() const { return _rewards; }
    Responses::GiftType GiftType() const { return _giftType; }
    // No value means that no availability time was given.
    const std::optional<Platform::DateTimeOffset>& AvailableOn() const { return _availableOn; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            ReadOnly("Rewards", &GiftResponse::Rewards),
            ReadOnly("GiftType", &GiftResponse::GiftType),
            ReadOnly("AvailableOn", &GiftResponse::AvailableOn),
        };
    }

private:
    Platform::Nullable<std::vector<RewardModel>> _rewards;
    Responses::GiftType _giftType;
    std::optional<Platform::DateTimeOffset> _availableOn;
};

} // namespace Drapo::Shared::Models::Rewards::Responses
