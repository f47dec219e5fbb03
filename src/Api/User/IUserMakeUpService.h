#pragma once

#include "Api/User/IOwnedService.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/MakeupModel.h"

namespace Drapo::ApplicationLayer::UserServices
{

// The make-ups the player owns; a free challenge changes nothing here.
class IUserMakeUpService : public IOwnedService<Shared::Models::Dressup::Bidirectional::MakeupModel>,
                           public IOwnedReset
{
};

} // namespace Drapo::ApplicationLayer::UserServices
