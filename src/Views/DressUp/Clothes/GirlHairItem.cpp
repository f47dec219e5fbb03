/*
 * Loads and places the hair as up to three pictures without masks. `Initialize` registers the
 * renderers, `LoadHair` passes the announced pictures to the inherited loader, and
 * `SetPositioning` sets layers and position without touching the pictures.
 */
#include "Views/DressUp/Clothes/GirlHairItem.h"

#include "Framework/ApplicationLayer/Extensions/ClothesExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/GameObject.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Views/DressUp/Clothes/Placement.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

using ApplicationLayer::API::UrlPathUtils;
using ApplicationLayer::Extensions::ClothesExtensions;
using Shared::Models::Dressup::Bidirectional::DressupImageType;

void GirlHairItem::Initialize()
{
    Sprites = {
        {DressupImageType::FullFront, fullFront},
        {DressupImageType::FullMid, fullMid},
        {DressupImageType::FullBack, fullBack},
    };
    Masks.clear();
    SetAvailableTypes({ImageTypes.begin(), ImageTypes.end()});
}

ImageMap GirlHairItem::ImagesOf(const GirlHairModel& hair)
{
    // `LoadHair` relies on this check as well, since it reads `Model` right after this method
    // returns.
    if (!hair.Model)
        throw Platform::InvalidOperationException("The hair to draw has no hair colour.");
    const std::string record = "Hair " + std::to_string(hair.Model->Id) + " of hair group " +
                               std::to_string(hair.Model->HairGroupId);
    ImageMap images;
    // Flags and pivots belong to the hair group, while the address uses the colour's Id: colour 7
    // of group 3 asks for the images of hair 7 with the pivots of group 3.
    for (DressupImageType type : ImageTypes)
        if (ClothesExtensions::HasImage(hair.Flags, type))
            images[type] = {type, UrlPathUtils::HairImageUrl(hair.Model->Id, type), PivotOf(hair.Offsets, type, record)};
    return images;
}

Platform::Task<ItemLoadingResult> GirlHairItem::LoadHair(const GirlHairModel& hair)
{
    // Kept as a separate step so that the null check in `ImagesOf` comes before
    // `hair.Model->Version` is read; inside one call the order of the arguments would be
    // unspecified.
    auto images = ImagesOf(hair);
    return LoadAllImages(images, hair.Model->Version);
}

void GirlHairItem::SetPositioning(const Shared::Models::Dressup::Bidirectional::DressupPositioning& positioning)
{
    if (auto* target = fullFront.Get())
        target->SetSortingOrder(positioning.FrontLayerIndex);
    // An absent mid or back layer becomes 0, while the front layer has no fallback.
    if (auto* target = fullMid.Get())
        target->SetSortingOrder(positioning.MidLayerIndex.value_or(0));
    if (auto* target = fullBack.Get())
        target->SetSortingOrder(positioning.BackLayerIndex.value_or(0));
    const auto& position = positioning.Position.Get();
    GetGameObject().GetTransform().SetLocalPosition(LocalPositionOfPixels(position.X(), position.Y()));
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
