#pragma once

#include "Api/User/IOwnedService.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooModel.h"

namespace Drapo::ApplicationLayer::UserServices
{

// The tattoos the player owns; every tattoo counts as owned while a free challenge is selected.
class IUserTattoosService : public IOwnedService<Shared::Models::Dressup::Bidirectional::TattooModel>,
                            public IOwnedReset
{
};

} // namespace Drapo::ApplicationLayer::UserServices
