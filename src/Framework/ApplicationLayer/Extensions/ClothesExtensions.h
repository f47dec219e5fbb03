#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupFlags.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupImageType.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupMaskConfigurationType.h"

namespace Drapo::ApplicationLayer::Extensions
{

class ClothesExtensions
{
public:
    // Whether the item's flags hold the bit of the image type; an image type without a bit of its
    // own (MidMask) answers false.
    static bool HasImage(Shared::Models::Dressup::Bidirectional::DressupFlags flags,
                         Shared::Models::Dressup::Bidirectional::DressupImageType imageType);
    // Mask gives FrontTuck when tucked, else Front; SleevesMask gives Sleeves; any other type 0
    // (no mask).
    static Shared::Models::Dressup::Bidirectional::DressupMaskConfigurationType
    ConvertToMaskConfigurationType(Shared::Models::Dressup::Bidirectional::DressupImageType imageType,
                                   bool isTuck);
};

} // namespace Drapo::ApplicationLayer::Extensions
