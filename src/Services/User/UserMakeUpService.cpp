/*
 * Remembers owned make-ups by id. Unlike UserHairService, it gives no ownership for a level or a
 * free challenge.
 */
#include "Services/User/UserMakeUpService.h"

#include <utility>

namespace Drapo::ApplicationLayer::UserServices
{

using Shared::Models::Dressup::Bidirectional::MakeupModel;

bool UserMakeUpService::ItemOwned(const MakeupModel& item) const
{
    return _userOwnItemsIds.contains(item.Id);
}

void UserMakeUpService::SetOwned(std::shared_ptr<const MakeupModel> item)
{
    if (item == nullptr)
        return;
    // The key is read before the pointer is moved on into the map.
    const int id = item->Id;
    _userOwnItemsIds.try_emplace(id, std::move(item));
}

void UserMakeUpService::Reset()
{
    _userOwnItemsIds.clear();
}

} // namespace Drapo::ApplicationLayer::UserServices
