#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SubCategoryModel.h"
#include "Views/DressUp/Clothes/BaseWearingItem.h"

#include <array>
#include <utility>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

// The layer group of one worn subcategory, kept in the "default" view pool: up to five pictures
// (front, mid, back, sleeves, sleeves behind) at the subcategory's drawing layers, and two mask
// pictures, each cutting the layer ranges the subcategory gives for it. A renderer is drawn only
// outside the masks that act on its layer, or regardless of masks when the subcategory ignores
// them. The item's flags say which pictures it has; only those load.
class GirlCategoryItem final : public BaseWearingItem
{
public:
    static constexpr std::array<Shared::Models::Dressup::Bidirectional::DressupImageType, 5> ImageTypes{
        Shared::Models::Dressup::Bidirectional::DressupImageType::FullFront,
        Shared::Models::Dressup::Bidirectional::DressupImageType::FullMid,
        Shared::Models::Dressup::Bidirectional::DressupImageType::FullBack,
        Shared::Models::Dressup::Bidirectional::DressupImageType::FullSleeves,
        Shared::Models::Dressup::Bidirectional::DressupImageType::SleevesBack,
    };
    static constexpr std::array<Shared::Models::Dressup::Bidirectional::DressupImageType, 2> MaskTypes{
        Shared::Models::Dressup::Bidirectional::DressupImageType::Mask,
        Shared::Models::Dressup::Bidirectional::DressupImageType::SleevesMask,
    };
    // The front mask cuts away what its picture leaves transparent; the sleeves mask its shape.
    static constexpr bool IsInverted(Shared::Models::Dressup::Bidirectional::DressupImageType maskType)
    {
        return maskType == Shared::Models::Dressup::Bidirectional::DressupImageType::Mask;
    }

    Platform::Engine::Ref<Platform::Engine::SpriteRenderer> fullFront;
    Platform::Engine::Ref<Platform::Engine::SpriteRenderer> fullMid;
    Platform::Engine::Ref<Platform::Engine::SpriteRenderer> fullBack;
    Platform::Engine::Ref<Platform::Engine::SpriteRenderer> fullSleeves;
    Platform::Engine::Ref<Platform::Engine::SpriteRenderer> sleevesBack;
    Platform::Engine::Ref<CategoryMaskContainer> mainMask;
    Platform::Engine::Ref<CategoryMaskContainer> sleevesMask;

    void Initialize() override;

    // The pictures the item's flags announce, at their addresses and pivots; InvalidOperation
    // when its offsets lack one of them.
    static ImageMap ImagesOf(const Shared::Models::Dressup::Bidirectional::ShortClothesModel& clothes);
    Platform::Task<ItemLoadingResult> LoadCloth(const Shared::Models::Dressup::Bidirectional::ShortClothesModel& clothes,
                                                const Shared::Models::Dressup::Bidirectional::SubCategoryModel& category);

    // Drawing layers (the tuck layers when tucked; an absent layer is 0) and the group's position.
    void SetPositioning(const Shared::Models::Dressup::Bidirectional::SubCategoryModel& category, bool tuck);
    void SetMaskIgnore(bool ignoreMask);
    // For each mask the item has, the zones of its configuration when the subcategory gives them
    // (a missing configuration keeps the zones); then every container's inversion.
    void SetMaskRanges(const Shared::Models::Dressup::Bidirectional::ShortClothesModel& clothes,
                       const Shared::Models::Dressup::Bidirectional::SubCategoryModel& category, bool tuck);

    CategoryMaskContainer* MaskContainer(Shared::Models::Dressup::Bidirectional::DressupImageType maskType) const;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
