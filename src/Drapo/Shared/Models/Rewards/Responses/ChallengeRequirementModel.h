/*
 * Describes one condition a look is tested against: a text, a required number of matches, and
 * filters for clothes, hair and stickers. The record holds data only; the matching itself is not
 * done here.
 */
#pragma once

#include <string>

#include "Drapo/Shared/Models/Dressup/Bidirectional/ClothesFilterModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/HairFilterModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerFilterModel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// One dress-code condition of a challenge.
struct ChallengeRequirementModel final
{
    int RequirementId = 0;
    Platform::Nullable<std::string> Text;
    // How many matching items the look needs.
    int ExpectedCount = 0;
    // This is the clothes filter, although its name does not say so. The three filters are
    // separate members, and nothing in this record ties them together or requires one to be set.
    Platform::Nullable<Dressup::Bidirectional::ClothesFilterModel> Filter;
    Platform::Nullable<Dressup::Bidirectional::HairFilterModel> HairFilter;
    Platform::Nullable<Dressup::Bidirectional::StickerFilterModel> StickerFilter;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        // The JSON names are the quoted strings, so renaming a C++ member leaves the JSON
        // unchanged as long as its string stays.
        return Members{
            Field("RequirementId", &ChallengeRequirementModel::RequirementId),
            Field("Text", &ChallengeRequirementModel::Text),
            Field("ExpectedCount", &ChallengeRequirementModel::ExpectedCount),
            Field("Filter", &ChallengeRequirementModel::Filter),
            Field("HairFilter", &ChallengeRequirementModel::HairFilter),
            Field("StickerFilter", &ChallengeRequirementModel::StickerFilter),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Responses
