/*
 * Translates a dressup image type into two other enums: the flag bit that records whether an item
 * has that image, and the mask configuration that goes with it. Both lookups are stateless
 * switches, so a newly added image type has to be considered in each of them.
 */
#include "Framework/ApplicationLayer/Extensions/ClothesExtensions.h"

#include <optional>

namespace Drapo::ApplicationLayer::Extensions
{

using Shared::Models::Dressup::Bidirectional::DressupFlags;
using Shared::Models::Dressup::Bidirectional::DressupImageType;
using Shared::Models::Dressup::Bidirectional::DressupMaskConfigurationType;

namespace
{

std::optional<DressupFlags> FlagOf(DressupImageType imageType)
{
    switch (imageType)
    {
    case DressupImageType::FullFront:
        return DressupFlags::HasFullFrontImage;
    case DressupImageType::FullBack:
        return DressupFlags::HasFullBackImage;
    case DressupImageType::FullSleeves:
        return DressupFlags::HasFullSleevesImage;
    case DressupImageType::SleevesBack:
        return DressupFlags::HasSleevesBackImage;
    case DressupImageType::Icon:
        return DressupFlags::HasIconImage;
    case DressupImageType::Info:
        return DressupFlags::HasInfoImage;
    case DressupImageType::Mask:
        return DressupFlags::HasMask;
    case DressupImageType::SleevesMask:
        return DressupFlags::HasSleevesMask;
    case DressupImageType::FullMid:
        return DressupFlags::HasFullMidImage;
    // Listed by name and without a default label, so a compiler that warns about unhandled
    // enumerators can point out a new image type.
    case DressupImageType::MidMask:
        break;
    }
    return std::nullopt;
}

} // namespace

bool ClothesExtensions::HasImage(DressupFlags flags, DressupImageType imageType)
{
    const auto flag = FlagOf(imageType);
    // The optional is tested first because dereferencing an empty one is undefined behaviour.
    return flag && HasFlag(flags, *flag);
}

DressupMaskConfigurationType ClothesExtensions::ConvertToMaskConfigurationType(DressupImageType imageType,
                                                                               bool isTuck)
{
    switch (imageType)
    {
    case DressupImageType::Mask:
        return isTuck ? DressupMaskConfigurationType::FrontTuck : DressupMaskConfigurationType::Front;
    case DressupImageType::SleevesMask:
        return DressupMaskConfigurationType::Sleeves;
    default:
        // MidMask ends up here too, so it yields 0 just like picture types such as FullFront or
        // Icon.
        return static_cast<DressupMaskConfigurationType>(0);
    }
}

} // namespace Drapo::ApplicationLayer::Extensions
