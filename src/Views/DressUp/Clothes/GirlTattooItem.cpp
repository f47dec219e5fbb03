/*
 * Loads and places a tattoo as one front picture without masks. `LoadTattoo` works from the tattoo
 * alone and `SetPositioning` from the location alone, so moving a tattoo needs no new load.
 */
#include "Views/DressUp/Clothes/GirlTattooItem.h"

#include "Platform/Engine/GameObject.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Views/DressUp/Clothes/Placement.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

using ApplicationLayer::API::UrlPathUtils;
using Shared::Models::Dressup::Bidirectional::DressupImageType;

void GirlTattooItem::Initialize()
{
    Sprites = {{DressupImageType::FullFront, fullFront}};
    Masks.clear();
    SetAvailableTypes({DressupImageType::FullFront});
}

ImageMap GirlTattooItem::ImagesOf(const Shared::Models::Dressup::Bidirectional::TattooModel& tattoo)
{
    const std::string record = "Tattoo " + std::to_string(tattoo.Id);
    return {{DressupImageType::FullFront,
             {DressupImageType::FullFront, UrlPathUtils::FormatTattooUrl(tattoo.Id),
              PivotOf(tattoo.OffsetsJson, DressupImageType::FullFront, record)}}};
}

// The image map is built during the call, so a failure in `ImagesOf` is thrown to the caller
// directly and no task is returned.
Platform::Task<ItemLoadingResult> GirlTattooItem::LoadTattoo(const Shared::Models::Dressup::Bidirectional::TattooModel& tattoo)
{
    return LoadAllImages(ImagesOf(tattoo), tattoo.Version);
}

void GirlTattooItem::SetPositioning(const Shared::Models::Dressup::Bidirectional::TattooLocationModel& location)
{
    // One coordinate triple holds both place and layer: for (80, 210, 12) the renderer gets
    // sorting order 12, and only 80 and 210 are converted from pixels for the transform.
    const auto& at = location.Coordinates3D.Get();
    if (auto* target = fullFront.Get())
        target->SetSortingOrder(at.Z());
    GetGameObject().GetTransform().SetLocalPosition(LocalPositionOfPixels(at.X(), at.Y()));
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
