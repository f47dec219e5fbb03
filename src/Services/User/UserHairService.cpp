/*
 * Answers ownership from the selected challenge, the player's level and the records in two maps.
 * Groups and single hairs are kept apart, so recording a group does not make its hairs owned.
 */
#include "Services/User/UserHairService.h"

#include <utility>

namespace Drapo::ApplicationLayer::UserServices
{

using Shared::Models::Dressup::Bidirectional::HairGroupModel;
using Shared::Models::Dressup::Bidirectional::HairModel;

UserHairService::UserHairService(std::shared_ptr<ISelectedChallengeService> selectedChallengeService,
                                 std::shared_ptr<IUserProfile> userProfile)
    : _selectedChallengeService(std::move(selectedChallengeService)), _userProfile(std::move(userProfile))
{
}

bool UserHairService::ItemOwned(const HairGroupModel& item) const
{
    // For a group unlocking at level 5, level 5 is enough by itself, while level 4 still needs a
    // free challenge or a record.
    return FreeChallengeSelected() || _userProfile->Level() >= item.UnlocksAtLevel ||
           _ownedGroups.contains(item.Id);
}

void UserHairService::SetOwned(std::shared_ptr<const HairGroupModel> item)
{
    // Records outlast the selection, so skipping them here keeps ownership lent by a free
    // challenge from remaining after it.
    if (item == nullptr || FreeChallengeSelected())
        return;
    const int id = item->Id;
    _ownedGroups.try_emplace(id, std::move(item));
}

bool UserHairService::ItemOwned(const HairModel& item) const
{
    return FreeChallengeSelected() || _ownedHairs.contains(item.Id);
}

void UserHairService::SetOwned(std::shared_ptr<const HairModel> item)
{
    if (item == nullptr || FreeChallengeSelected())
        return;
    const int id = item->Id;
    _ownedHairs.try_emplace(id, std::move(item));
}

void UserHairService::Reset()
{
    _ownedGroups.clear();
    _ownedHairs.clear();
}

bool UserHairService::FreeChallengeSelected() const
{
    const auto challenge = _selectedChallengeService->SelectedChallenge();
    // No selection counts as not free, leaving level and records to decide.
    return challenge != nullptr && challenge->IsFree;
}

} // namespace Drapo::ApplicationLayer::UserServices
