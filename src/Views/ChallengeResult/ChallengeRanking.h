#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/RelatedUserChallengeResult.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResponse.h"
#include "Drapo/Shared/Models/Users/Responses/FullUserDetailsResponse.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Logger.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Drapo::PresentationLayer::Views::ChallengeResult
{

// One look of a group's ranking (and of an enlarged look): its stars, owner and pictures.
struct LookViewModel
{
    double Value = 0;
    // The challenge's dress-up background.
    std::string ChallengeUrl;
    Platform::Guid LookId;
    // The name under the look, as shown (another player's name escaped for the labels, the
    // player's own as the profile has it, even empty).
    std::string Name;
    std::optional<int> ProfileId;
    // The owner's profile look, shown as the owner's icon.
    Platform::Guid UserIconId;
    int ChallengeId = 0;
    bool IsPlayer = false;

    LookViewModel() = default;
    // The player's own look.
    LookViewModel(const Shared::Models::Users::Responses::FullUserDetailsResponse& profile,
                  const Shared::Models::Rewards::Responses::UserChallengeResultModel& result, bool isPlayer);
    // Another look of the group under the given name.
    LookViewModel(const Shared::Models::Rewards::Responses::RelatedUserChallengeResult& related, std::string name,
                  int challengeId, bool isPlayer);
    LookViewModel(std::optional<int> profileId, Platform::Guid userIconId, Platform::Guid lookId, std::string name,
                  int challengeId, double stars, bool isPlayer);
};

// The names of the group's other looks that come without one, by their position in the group.
inline constexpr std::array<const char*, 9> PlaceholderNames = {"Amelia", "Sofia", "Chloe", "Maya", "Elena",
                                                                  "Grace", "Ruby", "Hana", "Iris"};

// The group's looks best first: the other looks in their order (an empty or missing name takes
// the placeholder at the look's position, the positions wrapping past the ninth; names escaped
// for the labels), then the player's own from the profile; sorted by stars, a look tied with the
// player before the player, other ties in their order. Without a profile the player's row is
// left out with the warning "The player's profile is not loaded: the ranking shows the other
// looks only" under `LogTag`.
std::vector<LookViewModel> RankLooks(const Shared::Models::Rewards::Responses::UserChallengeResponse& response,
                                     const Shared::Models::Users::Responses::FullUserDetailsResponse* profile,
                                     Platform::ILogger* logger);

// The row of the player's own look in the ranking; 0 when it has none.
int PlayerIndex(const std::vector<LookViewModel>& looks);

// The strip's side padding: half the screen's width (in the strip's canvas units) less a row's
// width, truncated.
int StripPadding(float screenWidth, float itemWidth);
// Where the strip's content moves to show row `index` in the middle.
float SnapPosition(float itemWidth, int index, float spacing, int padding);

// Stars as every label writes them: one decimal and a point, whatever the device's language.
std::string StarsLabel(double stars);
// Stars as share texts and the enlarged score write them: one decimal in the device's format.
std::string StarsInCulture(double stars);

inline constexpr const char* RankingLogTag = "ChallengeResultDialog";

} // namespace Drapo::PresentationLayer::Views::ChallengeResult
