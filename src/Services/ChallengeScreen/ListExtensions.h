#pragma once

#include "Api/ChallengeScreen/IChallengeCardsService.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResponse.h"
#include "Platform/Core/DateTimeOffset.h"

#include <ranges>

namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService::Extensions
{

// The selections and the order of the challenge lists.
class ListExtensions
{
public:
    using ChallengeList = IChallengeCardsService::ChallengeList;

    // The challenges of the entries that have `status` at `utcNow`, in the entries' order, as a
    // view evaluated while it is read (it refers to `challenges`). Entries without a challenge are
    // passed over.
    template <std::ranges::viewable_range TEntries>
    static auto SelectByStatus(TEntries&& challenges,
                               Shared::Models::Rewards::Responses::ChallengeStatus status,
                               Platform::DateTimeOffset utcNow)
    {
        return std::forward<TEntries>(challenges) |
               std::views::filter(
                   [status, utcNow](const Shared::Models::Rewards::Responses::UserChallengeResponse& entry) {
                       return !entry.Challenge().IsNull() && entry.Challenge()->GetStatus(utcNow) == status;
                   }) |
               std::views::transform(
                   [](const Shared::Models::Rewards::Responses::UserChallengeResponse& entry)
                       -> const Shared::Models::Rewards::Responses::ChallengeModel&
                   { return entry.Challenge().Get(); });
    }

    // "Daily" challenges first (the tag exactly, letter case included), then by completion,
    // earliest first; ties keep their order.
    static ChallengeList SortDaily(ChallengeList list);
};

} // namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService::Extensions
