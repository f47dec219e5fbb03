/*
 * Loads and places a sticker as one front picture without masks. The picture comes from the
 * sticker, and the place and layer from the anchor, so the two can be set independently.
 */
#include "Views/DressUp/Clothes/GirlStickerItem.h"

#include "Platform/Engine/GameObject.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Views/DressUp/Clothes/Placement.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

using ApplicationLayer::API::UrlPathUtils;
using Shared::Models::Dressup::Bidirectional::DressupImageType;

void GirlStickerItem::Initialize()
{
    Sprites = {{DressupImageType::FullFront, fullFront}};
    Masks.clear();
    SetAvailableTypes({DressupImageType::FullFront});
}

ImageMap GirlStickerItem::ImagesOf(const Shared::Models::Dressup::Bidirectional::StickerModel& sticker)
{
    const std::string record = "Sticker " + std::to_string(sticker.Id);
    // The front picture is listed without asking any flags, so its pivot is looked up on each
    // call.
    return {{DressupImageType::FullFront,
             {DressupImageType::FullFront, UrlPathUtils::FormatStickerUrl(sticker.Id),
              PivotOf(sticker.Offsets, DressupImageType::FullFront, record)}}};
}

Platform::Task<ItemLoadingResult> GirlStickerItem::LoadSticker(const Shared::Models::Dressup::Bidirectional::StickerModel& sticker)
{
    return LoadAllImages(ImagesOf(sticker), sticker.Version);
}

void GirlStickerItem::SetPositioning(const Shared::Models::Dressup::Bidirectional::StickerLocationMetadata& anchor)
{
    // X and Y are pixels and Z is the drawing layer, not a depth: (120, 300, 45) puts the item at
    // pixel 120, 300 with sorting order 45.
    const auto& at = anchor.Coordinates3D().Get();
    if (auto* target = fullFront.Get())
        target->SetSortingOrder(at.Z());
    GetGameObject().GetTransform().SetLocalPosition(LocalPositionOfPixels(at.X(), at.Y()));
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
