/*
 * Publishes the hair groups the player can choose from and, for a chosen group, its colours. Both
 * lists are narrowed by the hair ids of the current challenge, read afresh at each call: `Fetch`
 * maps them to their groups, `FetchColors` applies them to single hairs. Results go out through
 * streams as shared lists, and the owned count is refreshed along with the groups.
 */
#include "Services/DressUp/HairService.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace Drapo::ApplicationLayer::DressUpServices
{

using Shared::Models::Dressup::Bidirectional::HairGroupModel;
using Shared::Models::Dressup::Bidirectional::HairModel;

namespace
{

// The environment's hair colour ids; empty when nothing restricts the hair.
std::vector<int> AllowedHairIds(const UserServices::IChallengeEnvironmentService& environment)
{
    // Absent contents and a null id list both give an empty vector, which `FetchColors` reads as
    // no restriction, not as nothing allowed.
    const auto contents = environment.CurrentChallengeContents();
    if (!contents || contents->HairIds.IsNull())
        return {};
    return contents->HairIds.Get();
}

} // namespace

HairService::HairService(std::shared_ptr<UserServices::IUserHairService> userHairService,
                         std::shared_ptr<Cache::ICacheService> cache,
                         std::shared_ptr<UserServices::IChallengeEnvironmentService> challengeEnvironment)
    : _userHairService(std::move(userHairService)), _cache(std::move(cache)),
      _challengeEnvironment(std::move(challengeEnvironment))
{
}

void HairService::Fetch()
{
    // Subscribers get a null list first, so they must accept null as well as a list.
    _filteredItems.OnNext(nullptr);
    std::set<int> allowedGroups;
    // The challenge names single hairs but this list shows groups, so one allowed colour is enough
    // to keep its whole group. Ids the cache does not know are skipped.
    for (int hairId : AllowedHairIds(*_challengeEnvironment))
        if (auto hair = _cache->GetHairById(hairId))
            allowedGroups.insert(hair->HairGroupId);

    auto groups = std::make_shared<std::vector<std::shared_ptr<const HairGroupModel>>>();
    for (const auto& group : _cache->HairGroups())
        if (allowedGroups.empty() || allowedGroups.contains(group->Id))
            groups->push_back(group);
    // Counts owned groups among those that passed the filter, not in the whole catalogue. It is
    // set before the list is emitted, so a subscriber reacting to the list finds the matching
    // count.
    _ownedCount = static_cast<int>(
        std::count_if(groups->begin(), groups->end(), [&](const auto& group) { return _userHairService->ItemOwned(*group); }));
    // Groups with equal levels keep their cache order: A at 3, B at 1, C at 3 become B, A, C.
    std::stable_sort(groups->begin(), groups->end(),
                     [](const auto& a, const auto& b) { return a->UnlocksAtLevel < b->UnlocksAtLevel; });
    _filteredItems.OnNext(std::move(groups));
}

void HairService::FetchColors(std::shared_ptr<const HairGroupModel> group)
{
    // With no group nothing is emitted, so the colours sent last stay current for subscribers.
    if (!group)
        return;
    const std::vector<int> allowedIds = AllowedHairIds(*_challengeEnvironment);
    const std::set<int> allowed(allowedIds.begin(), allowedIds.end());
    auto colors = std::make_shared<std::vector<std::shared_ptr<const HairModel>>>();
    for (const HairModel& hair : group->HairModels.Get())
        if (allowed.empty() || allowed.contains(hair.Id))
            colors->push_back(std::shared_ptr<const HairModel>(group, &hair));
    _colors.OnNext(std::move(colors));
}

} // namespace Drapo::ApplicationLayer::DressUpServices
