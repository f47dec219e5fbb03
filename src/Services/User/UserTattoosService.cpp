/*
 * Answers tattoo ownership from the recorded models and the challenge selected at the time of the
 * call, so the answer can change without a new record. Reset drops the records alone; a free
 * challenge still makes tattoos owned afterwards.
 */
#include "Services/User/UserTattoosService.h"

#include <utility>

namespace Drapo::ApplicationLayer::UserServices
{

using Shared::Models::Dressup::Bidirectional::TattooModel;

UserTattoosService::UserTattoosService(std::shared_ptr<ISelectedChallengeService> selectedChallengeService)
    : _selectedChallengeService(std::move(selectedChallengeService))
{
}

bool UserTattoosService::ItemOwned(const TattooModel& item) const
{
    const auto challenge = _selectedChallengeService->SelectedChallenge();
    // With no challenge selected, just the records decide.
    return (challenge != nullptr && challenge->IsFree) || _ownedStickersById.contains(item.Id);
}

void UserTattoosService::SetOwned(std::shared_ptr<const TattooModel> item)
{
    if (item == nullptr)
        return;
    const int id = item->Id;
    _ownedStickersById.insert_or_assign(id, std::move(item));
}

void UserTattoosService::Reset()
{
    _ownedStickersById.clear();
}

} // namespace Drapo::ApplicationLayer::UserServices
