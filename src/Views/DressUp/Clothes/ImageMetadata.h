#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupImageType.h"

#include <map>
#include <string>
#include <utility>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

// One picture a layer group loads: its kind, its address and its pivot in pixels (x from the
// picture's left edge, y from its top edge).
struct ImageMetadata
{
    Shared::Models::Dressup::Bidirectional::DressupImageType ImageType{};
    std::string Url;
    std::pair<int, int> Offsets;
};

// The pictures of one item, by kind.
using ImageMap = std::map<Shared::Models::Dressup::Bidirectional::DressupImageType, ImageMetadata>;

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
