/*
 * Rebuilds the make-up list from the cache, limited to the ids of the current challenge, and
 * publishes null before the new list.
 */
#include "Services/DressUp/MakeUpService.h"

#include <set>
#include <utility>
#include <vector>

namespace Drapo::ApplicationLayer::DressUpServices
{

using Shared::Models::Dressup::Bidirectional::MakeupModel;

MakeUpService::MakeUpService(std::shared_ptr<UserServices::IUserMakeUpService> userMakeUpService,
                             std::shared_ptr<Cache::ICacheService> cache,
                             std::shared_ptr<UserServices::IChallengeEnvironmentService> challengeEnvironment)
    : _userMakeUpService(std::move(userMakeUpService)), _cache(std::move(cache)),
      _challengeEnvironment(std::move(challengeEnvironment))
{
}

void MakeUpService::Fetch()
{
    _filteredItems.OnNext(nullptr);
    // The set stays empty when there is no challenge, no id list or an empty one, and an empty set
    // lets everything through.
    std::set<int> allowed;
    if (const auto contents = _challengeEnvironment->CurrentChallengeContents(); contents && !contents->MakeupIds.IsNull())
        allowed.insert(contents->MakeupIds->begin(), contents->MakeupIds->end());

    auto makeUps = std::make_shared<std::vector<std::shared_ptr<const MakeupModel>>>();
    int owned = 0;
    for (const auto& makeUp : _cache->MakeUps())
    {
        // Ownership is counted ahead of the id check: with items 1 and 2 owned and only 2 allowed,
        // the count is 2 and the list has one item.
        if (_userMakeUpService->ItemOwned(*makeUp))
            ++owned;
        if (allowed.empty() || allowed.contains(makeUp->Id))
            makeUps->push_back(makeUp);
    }
    _ownedCount = owned;
    _filteredItems.OnNext(std::move(makeUps));
}

} // namespace Drapo::ApplicationLayer::DressUpServices
