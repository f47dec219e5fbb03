#pragma once

#include "Api/User/IUserData.h"
#include "Services/DressUp/Look.h"

namespace Drapo::ApplicationLayer::UserServices
{

class UserDataExtensions
{
public:
    // Stores the look's skin tone, hair and make-up as the player's default dress-up; an empty
    // slot is stored as id 0 (none).
    static void UpdateUserData(IUserData& userData, const Network::Data::Look& look);
};

} // namespace Drapo::ApplicationLayer::UserServices
