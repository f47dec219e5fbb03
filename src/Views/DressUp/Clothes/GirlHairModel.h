#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupFlags.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupOffsets.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/HairModel.h"
#include "Platform/Core/Nullable.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

// A hair colour with the pictures of its hair group: the group's pivots and the flags that say
// which pictures it has.
struct GirlHairModel
{
    std::shared_ptr<const Shared::Models::Dressup::Bidirectional::HairModel> Model;
    Platform::Nullable<Shared::Models::Dressup::Bidirectional::DressupOffsets> Offsets;
    Shared::Models::Dressup::Bidirectional::DressupFlags Flags{};
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
