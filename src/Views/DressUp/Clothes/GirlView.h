#pragma once

// The dressed model: a look drawn as a stack of sprite layers on the "Girl" layer. The body is the
// skin component's (SkinTone); this view draws the two underwear layers, the make-up, the hair,
// one pooled clothes group per worn subcategory, one pooled sticker group per sticker anchor and
// one pooled tattoo group per tattoo location, each at the drawing layers and places the server
// sends.
//
// `UpdateLook` is told a whole look at a time. It loads every picture of the look in parallel (a
// picture the model already shows is not loaded again) and only when all have arrived swaps them in
// at once and releases the groups the look no longer uses. The model stays hidden until the first
// look is applied.
//
// Overlapping calls: every call ends exactly once, and only the latest call applies. Each call
// takes a generation number; a call that is no longer the latest ends with `Cancel` (and the
// warning) when its loads end, even when all its pictures arrived, and a newer call cancels the
// clothes loads of the older ones at once (the other groups end a superseded request as soon as a
// newer one reaches the same slot). A failed picture ends the call with `ErrorOccured` and the
// error line naming the look; a failed or superseded look changes nothing on screen.
//
// A look the model cannot draw ends the call with InvalidOperationException naming the record
// (no hair, make-up or skin tone, an unknown subcategory, hair group or anchor, offsets without
// a picture the item announces) before any of its pictures is asked for.
//
// Main thread only.

#include "Api/Cache/ICacheService.h"
#include "Api/Cache/IClothesMetadataService.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupMetadata.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerLocationMetadata.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SubCategoryModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooLocationModel.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Tasks/Task.h"
#include "Services/DressUp/Look.h"
#include "Views/DressUp/Clothes/ItemLoadingResult.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

class GirlCategoryItem;
class GirlHairItem;
class GirlMakeupItem;
class GirlStickerItem;
class GirlTattooItem;
class UnderwearComponent;

class GirlView final : public Platform::Engine::Behaviour
{
public:
    static constexpr const char* WearingLogTag = "Wearing";

    Platform::Engine::Ref<Platform::Engine::GameObject> girlObject;
    Platform::Engine::Ref<GirlMakeupItem> makeUp;
    Platform::Engine::Ref<GirlHairItem> hair;
    Platform::Engine::Ref<Platform::Engine::Transform> clothesContainer;
    Platform::Engine::Ref<Platform::Engine::Transform> stickersContainer;
    Platform::Engine::Ref<Platform::Engine::Transform> tattooContainer;
    Platform::Engine::Ref<UnderwearComponent> topUnderwear;
    Platform::Engine::Ref<UnderwearComponent> bottomUnderwear;

    void Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService,
                   std::shared_ptr<ApplicationLayer::Cache::ICacheService> cache,
                   std::shared_ptr<ApplicationLayer::Cache::IClothesMetadataService> clothesMetadataService,
                   std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&GirlView::Construct>;

    // Loads and applies the look (see the header's paragraph); the look is read, never changed.
    Platform::Task<ItemLoadingResult> UpdateLook(std::shared_ptr<const Network::Data::Look> look);

    // The clothes groups by subcategory, sticker groups by anchor and tattoo groups by location.
    const std::map<int, Platform::Engine::Ref<GirlCategoryItem>>& ActiveCategoryItems() const
    {
        return _activeCategoryItems;
    }
    const std::map<int, Platform::Engine::Ref<GirlStickerItem>>& ActiveStickerItems() const
    {
        return _activeStickerItems;
    }
    const std::map<int, Platform::Engine::Ref<GirlTattooItem>>& ActiveTattooItems() const
    {
        return _activeTattooItems;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // What a look needs from the catalogue, looked up before any picture is asked for.
    struct LookRecords;

    LookRecords Prepare(const Network::Data::Look& look) const;
    Platform::Task<ItemLoadingResult> LoadUnderwear();
    Platform::Task<ItemLoadingResult> LoadLook(const LookRecords& records);
    void ApplyLoadedLook();
    void CancelLoading();
    GirlCategoryItem& SpawnCategoryItem(const Shared::Models::Dressup::Bidirectional::SubCategoryModel& category);
    GirlStickerItem& SpawnStickerItem(const Shared::Models::Dressup::Bidirectional::StickerLocationMetadata& anchor);
    GirlTattooItem& SpawnTattooItem(const Shared::Models::Dressup::Bidirectional::TattooLocationModel& location);
    std::string ErrorText(const Network::Data::Look& look) const;
    const Shared::Models::Dressup::Bidirectional::DressupMetadata& Metadata() const;
    Platform::ILogger& Log() const;

    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _poolService;
    std::shared_ptr<ApplicationLayer::Cache::ICacheService> _cache;
    std::shared_ptr<ApplicationLayer::Cache::IClothesMetadataService> _clothesMetadataService;
    std::shared_ptr<Platform::ILogger> _logger;

    std::map<int, Platform::Engine::Ref<GirlCategoryItem>> _activeCategoryItems;
    std::map<int, Platform::Engine::Ref<GirlStickerItem>> _activeStickerItems;
    std::map<int, Platform::Engine::Ref<GirlTattooItem>> _activeTattooItems;
    std::shared_ptr<const Network::Data::Look> _cachedLook = std::make_shared<const Network::Data::Look>();
    // The subcategories of `_cachedLook`'s clothes, as its call looked them up.
    std::map<int, std::shared_ptr<const Shared::Models::Dressup::Bidirectional::SubCategoryModel>> _lookSubCategories;
    std::map<int, Shared::Models::Dressup::Bidirectional::StickerLocationMetadata> _stickersMetadata;
    std::map<int, Shared::Models::Dressup::Bidirectional::TattooLocationModel> _tattooMetadata;
    // The number of the latest `UpdateLook`.
    std::uint64_t _generation = 0;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
