/*
 * Bundles the challenge used by the tutorial with the player's result, a preview path and the
 * content items; TutorialInitializationResponse carries it as one member. The four parts are
 * independent: the challenge starts from EmptyValue, the other three start with no value.
 */
#pragma once

#include <optional>
#include <string>

#include "Drapo/Shared/Models/Rewards/Responses/ChallengeModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResultModel.h"
#include "Drapo/Shared/Models/Users/Responses/ContentItemsData.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

// The tutorial's challenge and content.
struct TutorialData
{
    Platform::Nullable<Rewards::Responses::ChallengeModel> TutorialChallenge = Platform::EmptyValue;
    // The player's result in it, when there is one.
    std::optional<Rewards::Responses::UserChallengeResultModel> Result;
    std::optional<std::string> LookPreviewPath;
    // Test it for a value on its own; a challenge being set does not imply that content is.
    std::optional<Responses::ContentItemsData> TutorialContent;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("TutorialChallenge", &TutorialData::TutorialChallenge),
            Field("Result", &TutorialData::Result),
            Field("LookPreviewPath", &TutorialData::LookPreviewPath),
            Field("TutorialContent", &TutorialData::TutorialContent),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
