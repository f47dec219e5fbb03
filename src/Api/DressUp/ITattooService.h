#pragma once

#include "Api/DressUp/IDressUpItemsService.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooModel.h"

namespace Sources::Drapo::ApplicationLayer::DressUpServices::Tattoos
{

// The tattoo list: tattoos of a collection only, locked ones last, then owned first, by the
// collection's unlock level and by id.
class ITattooService
    : public ::Drapo::ApplicationLayer::DressUpServices::IDressUpItemsService<
          ::Drapo::Shared::Models::Dressup::Bidirectional::TattooModel>
{
};

} // namespace Sources::Drapo::ApplicationLayer::DressUpServices::Tattoos
