/*
 * Sorts a challenge list on two keys, the daily tag and then the completion date. `UpdateActual`
 * relies on this order within each unlock level.
 */
#include "Services/ChallengeScreen/ListExtensions.h"

#include "Framework/ApplicationLayer/Constants.h"

#include <algorithm>

namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService::Extensions
{

ListExtensions::ChallengeList ListExtensions::SortDaily(ChallengeList list)
{
    const auto isDaily = [](const auto& challenge) { return challenge->Tag == ChallengeConstants::Daily; };
    std::ranges::stable_sort(list,
                             [&](const auto& left, const auto& right)
                             {
                                 // Dates decide only between two of a kind: a daily one ending
                                 // Friday precedes another ending Monday.
                                 if (isDaily(left) != isDaily(right))
                                     return isDaily(left);
                                 return left->CompletionDate < right->CompletionDate;
                             });
    return list;
}

} // namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService::Extensions
