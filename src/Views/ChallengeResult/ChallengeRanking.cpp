/*
 * Turns a challenge response into ranked rows of looks, and works out where the strip showing them
 * scrolls and how stars are written. RankLooks gathers the other looks, adds the player's own and
 * sorts; PlayerIndex then finds the player's row in that sorted list. SnapPosition turns a row
 * index and the side padding into a content offset. The functions keep no state between calls.
 */
#include "Views/ChallengeResult/ChallengeRanking.h"

#include "Platform/Engine/RichText.h"
#include "Platform/Text/Formatter.h"
#include "Services/Cache/UrlPathUtils.h"

#include <algorithm>
#include <utility>

namespace Drapo::PresentationLayer::Views::ChallengeResult
{

using ApplicationLayer::API::UrlPathUtils;

// A missing profile name becomes empty text, and a profile without a look gives a default Guid as
// the icon.
LookViewModel::LookViewModel(const Shared::Models::Users::Responses::FullUserDetailsResponse& profile,
                             const Shared::Models::Rewards::Responses::UserChallengeResultModel& result, bool isPlayer)
    : Value(result.Stars), ChallengeUrl(UrlPathUtils::GetDressUpBgPath(result.ChallengeId)), LookId(result.LookUid),
      Name(profile.Name.value_or(std::string())), ProfileId(profile.ProfileId()),
      UserIconId(profile.Look ? profile.Look->Uid : Platform::Guid()), ChallengeId(result.ChallengeId),
      IsPlayer(isPlayer)
{
}

// The name is stored as given; RankLooks escapes it beforehand.
LookViewModel::LookViewModel(const Shared::Models::Rewards::Responses::RelatedUserChallengeResult& related,
                             std::string name, int challengeId, bool isPlayer)
    : Value(related.Stars), ChallengeUrl(UrlPathUtils::GetDressUpBgPath(challengeId)), LookId(related.LookUid),
      Name(std::move(name)), ProfileId(related.ProfileId), UserIconId(related.ProfileLook), ChallengeId(challengeId),
      IsPlayer(isPlayer)
{
}

LookViewModel::LookViewModel(std::optional<int> profileId, Platform::Guid userIconId, Platform::Guid lookId,
                             std::string name, int challengeId, double stars, bool isPlayer)
    : Value(stars), ChallengeUrl(UrlPathUtils::GetDressUpBgPath(challengeId)), LookId(lookId), Name(std::move(name)),
      ProfileId(profileId), UserIconId(userIconId), ChallengeId(challengeId), IsPlayer(isPlayer)
{
}

std::vector<LookViewModel> RankLooks(const Shared::Models::Rewards::Responses::UserChallengeResponse& response,
                                     const Shared::Models::Users::Responses::FullUserDetailsResponse* profile,
                                     Platform::ILogger* logger)
{
    std::vector<LookViewModel> looks;
    const auto& result = response.Result();
    if (!result)
        return looks;
    if (!result->RelatedUserChallengeResults.IsNull())
    {
        size_t position = 0;
        for (const auto& related : *result->RelatedUserChallengeResults)
        {
            // `position` counts named rows as well, so an unnamed look that comes second is
            // "Sofia" even when the first has its own name; an unnamed tenth starts again at
            // "Amelia".
            const bool named = !related.ProfileName.IsNull() && !related.ProfileName->empty();
            std::string name = named ? Platform::Engine::RichText::Escape(*related.ProfileName)
                                     : std::string(PlaceholderNames[position % PlaceholderNames.size()]);
            looks.emplace_back(related, std::move(name), result->ChallengeId, false);
            ++position;
        }
    }
    if (profile)
        looks.emplace_back(*profile, *result, true);
    else if (logger)
        logger->LogWarning(RankingLogTag, "The player's profile is not loaded: the ranking shows the other looks only");
    // The player's row is last before sorting, so a stable sort puts a tied look before it.
    std::stable_sort(looks.begin(), looks.end(), [](const auto& a, const auto& b) { return a.Value > b.Value; });
    return looks;
}

int PlayerIndex(const std::vector<LookViewModel>& looks)
{
    for (size_t i = 0; i < looks.size(); ++i)
        if (looks[i].IsPlayer)
            return static_cast<int>(i);
    // Also the answer for an empty list, so check the size before using it as an index.
    return 0;
}

int StripPadding(float screenWidth, float itemWidth)
{
    // A screen 1080 wide with rows 300 wide gives 540 - 300 = 240; rows wider than half the screen
    // give a negative padding.
    return static_cast<int>(screenWidth * 0.5f - itemWidth);
}

float SnapPosition(float itemWidth, int index, float spacing, int padding)
{
    // The distance from the content's start to the row's centre, negated because the content moves
    // the other way: width 300, index 2, spacing 20 and padding 240 give -(150 + 600 + 40 + 240) =
    // -1030.
    return -(itemWidth * 0.5f + itemWidth * static_cast<float>(index) + spacing * static_cast<float>(index) +
             static_cast<float>(padding));
}

std::string StarsLabel(double stars)
{
    return Platform::Text::Format(Platform::Text::CultureInfo::InvariantCulture(), "{0:F1}", stars);
}

std::string StarsInCulture(double stars)
{
    return Platform::Text::Format("{0:F1}", stars);
}

} // namespace Drapo::PresentationLayer::Views::ChallengeResult
