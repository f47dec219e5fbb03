/*
 * Loads and places make-up as one front picture without masks. The picture depends on both the
 * make-up and the skin tone, while the layer and position come from the positioning passed to
 * `SetPositioning`.
 */
#include "Views/DressUp/Clothes/GirlMakeupItem.h"

#include "Platform/Engine/GameObject.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Views/DressUp/Clothes/Placement.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

using ApplicationLayer::API::UrlPathUtils;
using Shared::Models::Dressup::Bidirectional::DressupImageType;

void GirlMakeupItem::Initialize()
{
    Sprites = {{DressupImageType::FullFront, fullFront}};
    Masks.clear();
    SetAvailableTypes({DressupImageType::FullFront});
}

// No flags are consulted, so the front picture is always listed and its offset is looked up on
// each call.
ImageMap GirlMakeupItem::ImagesOf(const Shared::Models::Dressup::Bidirectional::MakeupModel& makeup,
                                  Shared::Models::Dressup::Bidirectional::SkinToneType skinTone)
{
    const std::string record = "Make-up " + std::to_string(makeup.Id);
    // The skin tone goes into the address as its number, but the pivot is looked up without it, so
    // one make-up has the same pivot for all tones.
    return {{DressupImageType::FullFront,
             {DressupImageType::FullFront,
              UrlPathUtils::MakeUpImageUrlWithSkins(makeup.Id, DressupImageType::FullFront, static_cast<int>(skinTone)),
              PivotOf(makeup.Offsets, DressupImageType::FullFront, record)}}};
}

// The tone is not remembered, so a change of skin tone needs another call with the new one.
Platform::Task<ItemLoadingResult> GirlMakeupItem::LoadMakeUp(const Shared::Models::Dressup::Bidirectional::MakeupModel& makeup,
                                                             Shared::Models::Dressup::Bidirectional::SkinToneType skinTone)
{
    return LoadAllImages(ImagesOf(makeup, skinTone), makeup.Version);
}

void GirlMakeupItem::SetPositioning(const Shared::Models::Dressup::Bidirectional::DressupPositioning& positioning)
{
    // Only the renderer is optional here; the position below is set even when there is none.
    if (auto* target = fullFront.Get())
        target->SetSortingOrder(positioning.FrontLayerIndex);
    const auto& position = positioning.Position.Get();
    GetGameObject().GetTransform().SetLocalPosition(LocalPositionOfPixels(position.X(), position.Y()));
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
