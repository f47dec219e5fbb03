/*
 * Draws a whole look on the model in three stages: check, load, swap. UpdateLook first has Prepare
 * resolve each record the look names against the catalogue, then starts loads on the underwear,
 * the make-up, the hair and the pooled groups, and waits for them all. ApplyLoadedLook then shows
 * the new pictures and returns unused groups to the pool in one run without a wait. The maps of
 * active groups link the stages: loading adds to them, applying prunes them. Awake has to run
 * before the first look, since it fills the anchor and location maps that Prepare checks against.
 */
#include "Views/DressUp/Clothes/GirlView.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Views/DressUp/Clothes/GirlCategoryItem.h"
#include "Views/DressUp/Clothes/GirlHairItem.h"
#include "Views/DressUp/Clothes/GirlMakeupItem.h"
#include "Views/DressUp/Clothes/GirlStickerItem.h"
#include "Views/DressUp/Clothes/GirlTattooItem.h"
#include "Views/DressUp/Clothes/UnderwearComponent.h"

#include <set>
#include <vector>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

using ApplicationLayer::ViewPool::IPoolService;
using Network::Data::Look;
using Shared::Models::Dressup::Bidirectional::DressupMetadata;
using Shared::Models::Dressup::Bidirectional::HairGroupModel;
using Shared::Models::Dressup::Bidirectional::MakeupModel;
using Shared::Models::Dressup::Bidirectional::SkinToneType;
using Shared::Models::Dressup::Bidirectional::StickerLocationMetadata;
using Shared::Models::Dressup::Bidirectional::SubCategoryModel;
using Shared::Models::Dressup::Bidirectional::TattooLocationModel;

// Filled by Prepare and read by LoadLook. UpdateLook holds it as a local until the call ends, so
// the shared pointers keep the catalogue records alive while their pictures load, even if the
// cache is refreshed meanwhile.
struct GirlView::LookRecords
{
    std::shared_ptr<const MakeupModel> makeUp;
    SkinToneType skinToneType{};
    GirlHairModel hair;
    std::vector<std::pair<Look::ClothesPtr, std::shared_ptr<const SubCategoryModel>>> clothes;
    // One sticker and one tattoo per place: of several at one place, the last is the one its group
    // would end up showing.
    std::map<int, Look::StickerPtr> stickers;
    std::map<int, Look::TattooPtr> tattoos;
};

namespace
{

// Has static lifetime so that Metadata can return a reference to it when the service has nothing
// to give.
const DressupMetadata EmptyMetadata;

// Gives one entry of the error text: id 12 with the name "Bow" becomes "12 Bow". Control
// characters in the name are escaped, so a line break inside a name cannot split the entry over
// two log lines.
std::string Named(int id, const std::string& name)
{
    return std::to_string(id) + " " + Platform::EscapeControlCharacters(name);
}

} // namespace

// The cache, the metadata service and the logger are tested for null where they are used, but the
// pool service is dereferenced directly, so it must be set before a look is loaded. Without a
// cache, Prepare rejects every look, because no hair group can be found.
void GirlView::Construct(std::shared_ptr<IPoolService> poolService,
                         std::shared_ptr<ApplicationLayer::Cache::ICacheService> cache,
                         std::shared_ptr<ApplicationLayer::Cache::IClothesMetadataService> clothesMetadataService,
                         std::shared_ptr<Platform::ILogger> logger)
{
    _poolService = std::move(poolService);
    _cache = std::move(cache);
    _clothesMetadataService = std::move(clothesMetadataService);
    _logger = std::move(logger);
}

Platform::ILogger& GirlView::Log() const
{
    return _logger ? *_logger : Platform::DefaultLogger();
}

const DressupMetadata& GirlView::Metadata() const
{
    // Before the first start-up reply there is none: the model then has no pictures to load, and
    // each empty address ends its request as an error.
    auto metadata = _clothesMetadataService ? _clothesMetadataService->Metadata() : nullptr;
    return metadata ? *metadata : EmptyMetadata;
}

void GirlView::Awake()
{
    // Hides the model object rather than the view's own object, so the view stays active and can
    // load while nothing is drawn. ApplyLoadedLook turns it on again.
    if (auto* model = girlObject.Get())
        model->SetActive(false);
    const DressupMetadata& metadata = Metadata();
    if (auto* top = topUnderwear.Get())
    {
        const auto& position = metadata.TopUnderwearMetadata->Position().Get();
        top->SetPosition(position.X(), position.Y(), position.Z());
    }
    if (auto* bottom = bottomUnderwear.Get())
    {
        const auto& position = metadata.BottomUnderwearMetadata->Position().Get();
        bottom->SetPosition(position.X(), position.Y(), position.Z());
    }
    // Make-up and hair are fixed parts of the model, not pooled, so they are initialised and
    // placed once here. Initialize comes before SetPositioning, the same order the Spawn methods
    // use.
    if (auto* group = makeUp.Get())
    {
        group->Initialize();
        group->SetPositioning(metadata.MakeupPositioning);
        group->GetGameObject().SetName("Item Makeup");
    }
    if (auto* group = hair.Get())
    {
        group->Initialize();
        group->SetPositioning(metadata.HairPositioning);
        group->GetGameObject().SetName("Item Hair");
    }
    // Anchors the metadata leaves out are skipped, and a sticker that names one is then rejected
    // by Prepare. The entries are stored by value under their own id; if two anchors shared an id,
    // the later one in this list would win.
    const auto& anchors = metadata.StickersMetadata.Get();
    for (const auto* anchor : {&anchors.Background(), &anchors.LeftFront(), &anchors.LeftHand(), &anchors.RightFront(),
                               &anchors.RightHand()})
        if (!anchor->IsNull())
            _stickersMetadata[(*anchor)->Id()] = anchor->Get();
    // Without a cache the map stays empty, and a look with any tattoo is rejected.
    if (_cache)
        for (const auto& location : _cache->TattooLocations())
            if (location)
                _tattooMetadata[location->Id] = *location;
}

void GirlView::OnDestroy()
{
    CancelLoading();
}

void GirlView::CancelLoading()
{
    // Iterates over a copy of the handles, because cancelling ends waits and the code that resumes
    // may change the map. Each handle is resolved just before use, since a group may have been
    // destroyed in the meantime.
    std::vector<Platform::Engine::Ref<GirlCategoryItem>> groups;
    for (const auto& [id, group] : _activeCategoryItems)
        groups.push_back(group);
    for (auto& group : groups)
        if (auto* target = group.Get())
            target->Cancel();
}

// Changes no member of the view, so a look that throws here leaves the previous look's records in
// place. Everything LoadLook later takes for granted is established here.
GirlView::LookRecords GirlView::Prepare(const Look& look) const
{
    LookRecords records;
    records.makeUp = look.MakeUp();
    if (!records.makeUp)
        throw Platform::InvalidOperationException("The look has no make-up.");
    if (!look.SkinTone())
        throw Platform::InvalidOperationException("The look has no skin tone.");
    records.skinToneType = look.SkinTone()->Type;
    // The returned pictures are dropped. The call is made for its exception, so that an item with
    // inconsistent picture data is refused before any load starts; the other ImagesOf calls below
    // serve the same purpose.
    GirlMakeupItem::ImagesOf(*records.makeUp, records.skinToneType);

    const auto& hairModel = look.Hair();
    if (!hairModel)
        throw Platform::InvalidOperationException("The look has no hair.");
    // The offsets and flags belong to the hair group, not to the hair, so both records are needed
    // to draw it. A null cache ends in the same exception as an unknown group.
    std::shared_ptr<const HairGroupModel> group = _cache ? _cache->GetHairGroupModelById(hairModel->HairGroupId) : nullptr;
    if (!group)
        throw Platform::InvalidOperationException("Hair " + std::to_string(hairModel->Id) + " names hair group " +
                                                  std::to_string(hairModel->HairGroupId) +
                                                  ", which the catalogue does not have.");
    records.hair = GirlHairModel{hairModel, group->Offsets, group->Flags};
    GirlHairItem::ImagesOf(records.hair);

    // Clothes may contain null entries, which are passed over here and in ErrorText. Stickers and
    // tattoos are dereferenced directly, so their lists must hold no nulls.
    for (const auto& item : look.Items())
    {
        if (!item)
            continue;
        auto category = _cache ? _cache->GetSubCategoryById(item->SubCategoryId) : nullptr;
        if (!category)
            throw Platform::InvalidOperationException("Clothes " + std::to_string(item->Id) + " names subcategory " +
                                                      std::to_string(item->SubCategoryId) +
                                                      ", which the catalogue does not have.");
        GirlCategoryItem::ImagesOf(*item);
        records.clothes.emplace_back(item, std::move(category));
    }
    for (const auto& sticker : look.Stickers())
    {
        // This check is what lets LoadLook use at() on the anchor map without a further test.
        // Every sticker is checked, even one that a later sticker at the same anchor replaces.
        if (!_stickersMetadata.contains(sticker->LocationId))
            throw Platform::InvalidOperationException("Sticker " + std::to_string(sticker->Id) + " names sticker anchor " +
                                                      std::to_string(sticker->LocationId) +
                                                      ", which the model does not have.");
        GirlStickerItem::ImagesOf(*sticker);
        records.stickers[sticker->LocationId] = sticker;
    }
    for (const auto& tattoo : look.Tattoos())
    {
        if (!_tattooMetadata.contains(tattoo->LocationId))
            throw Platform::InvalidOperationException("Tattoo " + std::to_string(tattoo->Id) + " names tattoo location " +
                                                      std::to_string(tattoo->LocationId) +
                                                      ", which the catalogue does not have.");
        GirlTattooItem::ImagesOf(*tattoo);
        records.tattoos[tattoo->LocationId] = tattoo;
    }
    return records;
}

Platform::Task<ItemLoadingResult> GirlView::UpdateLook(std::shared_ptr<const Look> look)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // Raised before CancelLoading, so that an older call resumed by the cancelling already finds
    // itself superseded: it holds 1, the counter says 2, and it ends as Cancel. As this also
    // precedes the checks, a null or rejected look still supersedes the call before it.
    const std::uint64_t generation = ++_generation;
    CancelLoading();
    if (!look)
        throw Platform::InvalidOperationException("There is no look to draw.");
    LookRecords records = Prepare(*look);
    // From here on this is the look being loaded, not necessarily the one on screen. It must
    // change together with _lookSubCategories, because ApplyLoadedLook reads them as a pair.
    _cachedLook = look;
    _lookSubCategories.clear();
    for (const auto& [item, category] : records.clothes)
        _lookSubCategories[category->Id] = category;

    // Both loads are started before the first wait, so they run side by side.
    auto underwear = LoadUnderwear();
    auto clothes = LoadLook(records);
    // NOTE: the view is checked after the waits: a destroyed view ends every load it started
    // (as cancelled) inside its destruction, where this call then ends without touching it.
    const Platform::Engine::Ref<GirlView> self(*this);
    // Copied to a local because the warning below is also written when the view is already gone
    // and its members can no longer be read.
    auto logger = _logger ? _logger : Platform::DefaultLoggerShared();
    const ItemLoadingResult underwearResult = co_await underwear;
    const ItemLoadingResult lookResult = co_await clothes;

    // The handle is tested first: if the view is destroyed, the short circuit keeps _generation
    // from being read.
    const bool superseded = !self || generation != _generation;
    // Cancellation is tested before failure, the reverse of Combine. If the underwear fails and
    // the look is cancelled, the call ends as Cancel with only the warning, where Combine would
    // give ErrorOccured.
    if (superseded || underwearResult == ItemLoadingResult::Cancel || lookResult == ItemLoadingResult::Cancel)
    {
        logger->LogWarning(WearingLogTag, "Look Update Was Canceled!");
        co_return ItemLoadingResult::Cancel;
    }
    if (underwearResult == ItemLoadingResult::ErrorOccured || lookResult == ItemLoadingResult::ErrorOccured)
    {
        logger->Log(Platform::LogType::Error, ErrorText(*look));
        co_return ItemLoadingResult::ErrorOccured;
    }
    // Nothing is awaited between the checks above and this call, so on the main thread no newer
    // look can slip in and _cachedLook is still this call's look.
    ApplyLoadedLook();
    co_return ItemLoadingResult::Success;
}

// An underwear component that is not set is skipped; with neither set the list is empty and the
// result is Success.
Platform::Task<ItemLoadingResult> GirlView::LoadUnderwear()
{
    const DressupMetadata& metadata = Metadata();
    std::vector<Platform::Task<ItemLoadingResult>> loads;
    if (auto* top = topUnderwear.Get())
    {
        const auto& offset = metadata.TopUnderwearMetadata->Offset().Get();
        loads.push_back(top->LoadImage(metadata.ImageUrls->TopUnderwear, {offset.X(), offset.Y()}));
    }
    if (auto* bottom = bottomUnderwear.Get())
    {
        const auto& offset = metadata.BottomUnderwearMetadata->Offset().Get();
        loads.push_back(bottom->LoadImage(metadata.ImageUrls->BottomUnderwear, {offset.X(), offset.Y()}));
    }
    return WhenAllLoads(std::move(loads));
}

// Starts the loads and returns one task for all of them. A newly spawned group enters its active
// map before its load begins, so if this look fails or is superseded, the group stays registered
// and a later applied look reuses or releases it.
Platform::Task<ItemLoadingResult> GirlView::LoadLook(const LookRecords& records)
{
    std::vector<Platform::Task<ItemLoadingResult>> loads;
    if (auto* group = makeUp.Get())
        loads.push_back(group->LoadMakeUp(*records.makeUp, records.skinToneType));
    if (auto* group = hair.Get())
        loads.push_back(group->LoadHair(records.hair));
    for (const auto& [item, category] : records.clothes)
    {
        // The group already serving this subcategory is reused. A handle whose group was destroyed
        // resolves to null and is treated like a missing one; the spawn then overwrites the dead
        // entry.
        auto found = _activeCategoryItems.find(category->Id);
        GirlCategoryItem* group = found != _activeCategoryItems.end() ? found->second.Get() : nullptr;
        if (group == nullptr)
            group = &SpawnCategoryItem(*category);
        loads.push_back(group->LoadCloth(*item, *category));
    }
    for (const auto& [location, sticker] : records.stickers)
    {
        auto found = _activeStickerItems.find(location);
        GirlStickerItem* group = found != _activeStickerItems.end() ? found->second.Get() : nullptr;
        if (group == nullptr)
            group = &SpawnStickerItem(_stickersMetadata.at(location));
        loads.push_back(group->LoadSticker(*sticker));
    }
    for (const auto& [location, tattoo] : records.tattoos)
    {
        auto found = _activeTattooItems.find(location);
        GirlTattooItem* group = found != _activeTattooItems.end() ? found->second.Get() : nullptr;
        if (group == nullptr)
            group = &SpawnTattooItem(_tattooMetadata.at(location));
        loads.push_back(group->LoadTattoo(*tattoo));
    }
    return WhenAllLoads(std::move(loads));
}

// A pooled group may have served another subcategory before, so its name and mask setting are set
// on every spawn. Position and mask ranges wait for ApplyLoadedLook, because they depend on the
// item and on whether it is tucked.
GirlCategoryItem& GirlView::SpawnCategoryItem(const SubCategoryModel& category)
{
    auto& group = _poolService->GetPool(IPoolService::DefaultPoolId).Get<GirlCategoryItem>(clothesContainer.Get());
    group.GetGameObject().SetName("Item " + category.Name.Get());
    group.Initialize();
    group.SetMaskIgnore(category.IgnoreMask);
    _activeCategoryItems[category.Id] = Platform::Engine::Ref<GirlCategoryItem>(group);
    return group;
}

GirlStickerItem& GirlView::SpawnStickerItem(const StickerLocationMetadata& anchor)
{
    auto& group = _poolService->GetPool(IPoolService::DefaultPoolId).Get<GirlStickerItem>(stickersContainer.Get());
    group.GetGameObject().SetName("Stickers " + std::to_string(anchor.Id()));
    group.Initialize();
    // An anchor's place does not depend on the sticker, so it is set once at spawn and not again
    // when a look is applied.
    group.SetPositioning(anchor);
    _activeStickerItems[anchor.Id()] = Platform::Engine::Ref<GirlStickerItem>(group);
    return group;
}

GirlTattooItem& GirlView::SpawnTattooItem(const TattooLocationModel& location)
{
    auto& group = _poolService->GetPool(IPoolService::DefaultPoolId).Get<GirlTattooItem>(tattooContainer.Get());
    // Prefers the cache's current record for the name and falls back to the copy taken in Awake.
    auto record = _cache ? _cache->GetTattooLocationById(location.Id) : nullptr;
    group.GetGameObject().SetName("Tattoo " + (record ? record->Name.Get() : location.Name.Get()));
    group.Initialize();
    group.SetPositioning(location);
    _activeTattooItems[location.Id] = Platform::Engine::Ref<GirlTattooItem>(group);
    return group;
}

void GirlView::ApplyLoadedLook()
{
    const Look& look = *_cachedLook;
    if (auto* group = makeUp.Get())
        group->ApplyLoaded();
    if (auto* group = hair.Get())
        group->ApplyLoaded();

    // One garment is enough to hide a layer. With a top that removes only the top layer and a
    // skirt that removes only the bottom one, both end up hidden; with no clothes both are shown.
    bool removeTop = false;
    bool removeBottom = false;
    for (const auto& [id, category] : _lookSubCategories)
    {
        removeTop = removeTop || category->RemoveTopUnderwear;
        removeBottom = removeBottom || category->RemoveBottomUnderwear;
    }
    if (auto* bottom = bottomUnderwear.Get())
        bottom->SetEnabled(!removeBottom);
    if (auto* top = topUnderwear.Get())
        top->SetEnabled(!removeTop);

    auto& pool = _poolService->GetPool(IPoolService::DefaultPoolId);
    std::vector<int> released;
    // Walks a copy of the map and collects the ids to drop, so the real map is only changed after
    // the loop.
    for (const auto& [subCategoryId, handle] : std::map(_activeCategoryItems))
    {
        GirlCategoryItem* group = handle.Get();
        if (group == nullptr)
        {
            released.push_back(subCategoryId);
            continue;
        }
        const auto item = look.GetByKey(subCategoryId);
        const auto category = _lookSubCategories.find(subCategoryId);
        if (item && category != _lookSubCategories.end())
        {
            const bool tuck = look.TuckedClothesIds().contains(item->Id);
            // Ranges and position are set only now, not when the load starts: a reused group still
            // shows the old garment until then, and a failed look must not move it.
            group->SetMaskRanges(*item, *category->second, tuck);
            group->SetPositioning(*category->second, tuck);
            group->ApplyLoaded();
            continue;
        }
        group->Release();
        // Comes last for the group: once back in the pool it may be handed out again, so it must
        // not be touched after this.
        pool.Release(*group);
        released.push_back(subCategoryId);
    }
    for (int id : released)
        _activeCategoryItems.erase(id);

    // With groups active at 1, 2 and 3 and a look using 2 and 3, the loop applies 2 and 3 and
    // returns 1 to the pool. Several stickers at one anchor count as one place.
    std::set<int> stickerPlaces;
    for (const auto& sticker : look.Stickers())
        stickerPlaces.insert(sticker->LocationId);
    // The list is shared by the three loops. Left uncleared, a subcategory id would also erase the
    // sticker group whose anchor has the same number.
    released.clear();
    for (const auto& [location, handle] : std::map(_activeStickerItems))
    {
        GirlStickerItem* group = handle.Get();
        if (group != nullptr && stickerPlaces.contains(location))
        {
            group->ApplyLoaded();
            continue;
        }
        if (group != nullptr)
        {
            group->Release();
            pool.Release(*group);
        }
        released.push_back(location);
    }
    for (int id : released)
        _activeStickerItems.erase(id);

    std::set<int> tattooPlaces;
    for (const auto& tattoo : look.Tattoos())
        tattooPlaces.insert(tattoo->LocationId);
    released.clear();
    for (const auto& [location, handle] : std::map(_activeTattooItems))
    {
        GirlTattooItem* group = handle.Get();
        if (group != nullptr && tattooPlaces.contains(location))
        {
            group->ApplyLoaded();
            continue;
        }
        if (group != nullptr)
        {
            group->Release();
            pool.Release(*group);
        }
        released.push_back(location);
    }
    for (int id : released)
        _activeTattooItems.erase(id);

    // Done last, so the first time the model becomes visible the look is complete.
    if (auto* model = girlObject.Get())
        model->SetActive(true);
}

// Lists the whole look, because the combined result does not tell which picture failed. Entries
// are separated by a line break placed before each one but the first, so 3 "Hat" and 8 "Bag" give
// "3 Hat", a break, then "8 Bag".
std::string GirlView::ErrorText(const Look& look) const
{
    std::string text = "Look Update Ended Up With Error! \nClothes Ids: \n";
    bool first = true;
    for (const auto& item : look.Items())
    {
        if (!item)
            continue;
        text += (first ? "" : "\n") + Named(item->Id, item->Name);
        first = false;
    }
    text += "\nSticker Ids: \n";
    first = true;
    for (const auto& sticker : look.Stickers())
    {
        text += (first ? "" : "\n") + Named(sticker->Id, sticker->Name);
        first = false;
    }
    text += "\nTattoo Ids: \n";
    first = true;
    for (const auto& tattoo : look.Tattoos())
    {
        text += (first ? "" : "\n") + Named(tattoo->Id, tattoo->Name);
        first = false;
    }
    text += "\nHair Id: \n" + (look.Hair() ? std::to_string(look.Hair()->Id) : std::string());
    text += "\nMakeUp Id: \n" + (look.MakeUp() ? Named(look.MakeUp()->Id, look.MakeUp()->Name) : std::string());
    return text;
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
