/*
 * Turns a clothes record and its subcategory into pictures to load, drawing layers and mask zones.
 * `Initialize` ties each image type to its renderer or mask container, and `LoadCloth` hands the
 * announced pictures to the inherited loader. Layers, mask interaction and mask zones are set by
 * separate calls. `SetMaskRanges` can replace masks with ones that have no picture yet, so a mask
 * picture has to be applied after it.
 */
#include "Views/DressUp/Clothes/GirlCategoryItem.h"

#include "Framework/ApplicationLayer/Extensions/ClothesExtensions.h"
#include "Platform/Engine/GameObject.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Views/DressUp/Clothes/Placement.h"
#include "Views/DressUp/Clothes/CategoryMaskContainer.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

using ApplicationLayer::API::UrlPathUtils;
using ApplicationLayer::Extensions::ClothesExtensions;
using Shared::Models::Dressup::Bidirectional::DressupImageType;
using Shared::Models::Dressup::Bidirectional::ShortClothesModel;
using Shared::Models::Dressup::Bidirectional::SubCategoryModel;

void GirlCategoryItem::Initialize()
{
    Sprites = {
        {DressupImageType::FullFront, fullFront},     {DressupImageType::FullMid, fullMid},
        {DressupImageType::FullBack, fullBack},       {DressupImageType::FullSleeves, fullSleeves},
        {DressupImageType::SleevesBack, sleevesBack},
    };
    Masks = {{DressupImageType::Mask, mainMask}, {DressupImageType::SleevesMask, sleevesMask}};
    // Mask pictures are loaded like the drawn ones, so the five image types and two mask types
    // form one list of seven.
    std::vector<DressupImageType> types(ImageTypes.begin(), ImageTypes.end());
    types.insert(types.end(), MaskTypes.begin(), MaskTypes.end());
    SetAvailableTypes(types);
}

ImageMap GirlCategoryItem::ImagesOf(const ShortClothesModel& clothes)
{
    const std::string record = "Clothes " + std::to_string(clothes.Id);
    ImageMap images;
    auto add = [&](DressupImageType type)
    {
        // The flag is tested before the pivot is looked up, so an item needs no offsets for
        // pictures it does not announce.
        if (ClothesExtensions::HasImage(clothes.Flags, type))
            images[type] = {type, UrlPathUtils::ClothesImageUrl(clothes.Id, type), PivotOf(clothes.Offsets, type, record)};
    };
    for (DressupImageType type : ImageTypes)
        add(type);
    for (DressupImageType type : MaskTypes)
        add(type);
    return images;
}

// Not a coroutine itself: `ImagesOf` runs during the call, so a missing offset throws here and not
// from the awaited task.
Platform::Task<ItemLoadingResult> GirlCategoryItem::LoadCloth(const ShortClothesModel& clothes, const SubCategoryModel&)
{
    return LoadAllImages(ImagesOf(clothes), clothes.Version);
}

void GirlCategoryItem::SetPositioning(const SubCategoryModel& category, bool tuck)
{
    const auto& positioning = category.Positioning.Get();
    auto order = [&](const Platform::Engine::Ref<Platform::Engine::SpriteRenderer>& renderer, int value)
    {
        if (auto* target = renderer.Get())
            target->SetSortingOrder(value);
    };
    // Tucking changes the front and back layers only. With a front layer of 40 and a tuck front
    // layer of 25, a tucked item draws its front at 25; with no tuck front layer it draws at 0,
    // not at 40.
    order(fullFront, tuck ? positioning.TuckFrontLayerIndex.value_or(0) : positioning.FrontLayerIndex);
    order(fullMid, positioning.MidLayerIndex.value_or(0));
    order(fullBack, tuck ? positioning.TuckBackLayerIndex.value_or(0) : positioning.BackLayerIndex.value_or(0));
    order(fullSleeves, positioning.SleevesLayerIndex.value_or(0));
    order(sleevesBack, positioning.SleevesBackLayerIndex.value_or(0));
    const auto& position = positioning.Position.Get();
    // The pixel position moves the item's own transform, not the renderers one by one.
    GetGameObject().GetTransform().SetLocalPosition(LocalPositionOfPixels(position.X(), position.Y()));
}

void GirlCategoryItem::SetMaskIgnore(bool ignoreMask)
{
    const auto interaction = ignoreMask ? Platform::Engine::SpriteMaskInteraction::None
                                        : Platform::Engine::SpriteMaskInteraction::VisibleOutsideMask;
    for (const auto& renderer : {fullFront, fullMid, fullBack, fullSleeves, sleevesBack})
        if (auto* target = renderer.Get())
            target->SetMaskInteraction(interaction);
}

void GirlCategoryItem::SetMaskRanges(const ShortClothesModel& clothes, const SubCategoryModel& category, bool tuck)
{
    for (DressupImageType type : MaskTypes)
    {
        CategoryMaskContainer* container = MaskContainer(type);
        // Skipping a type leaves the zones its container already holds, since only `SetMaskZones`
        // replaces them here.
        if (container == nullptr || !ClothesExtensions::HasImage(clothes.Flags, type) || category.LayerSetups.IsNull())
            continue;
        const auto configuration = ClothesExtensions::ConvertToMaskConfigurationType(type, tuck);
        if (const auto* ranges = category.LayerSetups->TryGetValue(configuration))
            container->SetMaskZones(*ranges);
    }
    // Has to follow the loop above, because `SetInverted` reaches only the masks a container holds
    // at that moment. It also covers containers whose zones were kept: the main mask gets true,
    // the sleeves mask false.
    for (DressupImageType type : MaskTypes)
        if (CategoryMaskContainer* container = MaskContainer(type))
            container->SetInverted(IsInverted(type));
}

// Gives null both for an unassigned container and for a type that is not a mask, so callers have
// to check the result.
CategoryMaskContainer* GirlCategoryItem::MaskContainer(DressupImageType maskType) const
{
    if (maskType == DressupImageType::Mask)
        return mainMask.Get();
    if (maskType == DressupImageType::SleevesMask)
        return sleevesMask.Get();
    return nullptr;
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
