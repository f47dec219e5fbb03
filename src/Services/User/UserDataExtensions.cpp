/*
 * Reduces a look to three ids and passes them on in one call, so an empty slot overwrites the
 * earlier default instead of keeping it.
 */
#include "Services/User/UserDataExtensions.h"

namespace Drapo::ApplicationLayer::UserServices
{

void UserDataExtensions::UpdateUserData(IUserData& userData, const Network::Data::Look& look)
{
    const auto skinTone =
        look.SkinTone() ? look.SkinTone()->Id : Shared::Models::Dressup::Bidirectional::SkinTone{};
    const int hairId = look.Hair() ? look.Hair()->Id : 0;
    const int makeupId = look.MakeUp() ? look.MakeUp()->Id : 0;
    userData.UpdateUserData(skinTone, hairId, makeupId);
}

} // namespace Drapo::ApplicationLayer::UserServices
