#pragma once

#include <optional>
#include <vector>

#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Drapo/Shared/Models/Events/UsedStickerEvent.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResultModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserStreakModel.h"
#include "Drapo/Shared/Models/Users/Responses/ActualSpecialOfferModel.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Events
{

// The reply of a look submission.
struct SubmitChallengeLookEvents final
{
    // The stored look; its image is uploaded under this identifier.
    Platform::Guid LookId;
    // The player's entry in the challenge.
    std::optional<Rewards::Responses::UserChallengeResultModel> UserChallenge;
    // The changes the submission itself made.
    std::optional<DrapoEvents> Events;
    // The player's challenge streak after the submission.
    std::optional<Rewards::Responses::UserStreakModel> UserStreak;
    // The changes the streak made.
    std::optional<DrapoEvents> StreakEvents;
    // The sticker stock after the submission.
    Platform::Nullable<std::vector<Models::Events::UsedStickerEvent>> UsedStickerEvent = Platform::EmptyValue;
    // A streak reward the player may now claim.
    std::optional<int> StreakRewardIdToClaim;
    // The special offers active now.
    Platform::Nullable<std::vector<Users::Responses::ActualSpecialOfferModel>> ActualSpecialOffers = Platform::EmptyValue;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("LookId", &SubmitChallengeLookEvents::LookId),
            Field("UserChallenge", &SubmitChallengeLookEvents::UserChallenge),
            Field("Events", &SubmitChallengeLookEvents::Events),
            Field("UserStreak", &SubmitChallengeLookEvents::UserStreak),
            Field("StreakEvents", &SubmitChallengeLookEvents::StreakEvents),
            Field("UsedStickerEvent", &SubmitChallengeLookEvents::UsedStickerEvent),
            Field("StreakRewardIdToClaim", &SubmitChallengeLookEvents::StreakRewardIdToClaim),
            Field("ActualSpecialOffers", &SubmitChallengeLookEvents::ActualSpecialOffers),
        };
    }
};

} // namespace Drapo::Shared::Models::Events
