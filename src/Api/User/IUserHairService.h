#pragma once

#include "Api/User/IOwnedService.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/HairGroupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/HairModel.h"

namespace Drapo::ApplicationLayer::UserServices
{

// The hair groups and hair colours the player owns. While a free challenge is selected every
// group and colour counts as owned and nothing new is recorded; a group also counts as owned
// from the level that unlocks it.
class IUserHairService : public IOwnedService<Shared::Models::Dressup::Bidirectional::HairGroupModel>,
                         public IOwnedService<Shared::Models::Dressup::Bidirectional::HairModel>,
                         public IOwnedReset
{
public:
    using IOwnedService<Shared::Models::Dressup::Bidirectional::HairGroupModel>::ItemOwned;
    using IOwnedService<Shared::Models::Dressup::Bidirectional::HairGroupModel>::SetOwned;
    using IOwnedService<Shared::Models::Dressup::Bidirectional::HairModel>::ItemOwned;
    using IOwnedService<Shared::Models::Dressup::Bidirectional::HairModel>::SetOwned;
};

} // namespace Drapo::ApplicationLayer::UserServices
