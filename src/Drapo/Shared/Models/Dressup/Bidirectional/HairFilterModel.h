#pragma once

#include <optional>

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// The hair part of a challenge requirement.
struct HairFilterModel final
{
    std::optional<int> HairColorId;
    std::optional<int> HairGroupId;

    // Whether the requirement has a hair part: either identifier above 0.
    bool DoesExist() const { return HairColorId.value_or(0) > 0 || HairGroupId.value_or(0) > 0; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("HairColorId", &HairFilterModel::HairColorId),
            Field("HairGroupId", &HairFilterModel::HairGroupId),
            Computed("DoesExist", &HairFilterModel::DoesExist),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
