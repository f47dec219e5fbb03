/*
 * Gives tests in-memory implementations of the service interfaces that dress-up code depends on.
 * State sits in public members: a test fills a set or map, hands the object to the code it
 * exercises, and the overridden lookups answer from that member. The recording classes work the
 * other way round and append calls to a vector for the test to compare. Overrides without state
 * behind them ignore their arguments and return empty values, null or a completed task. The
 * observables come from private subjects that these classes do not raise, so a subscriber hears
 * nothing from them.
 */
#pragma once

// What the dress-up rules' tests share: catalogue records built in one line, the player's
// ownership as plain id sets (clothes with their dirty set), the flash sales as a table, a
// localization whose texts are given per key, and a dress-up service that only holds a look.

#include "Api/Cache/ICacheService.h"
#include "Api/Cache/ISkinService.h"
#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IItemUpdateNotifier.h"
#include "Api/DressUp/ISaveLookService.h"
#include "Api/Profile/IProfileService.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Api/User/IUserData.h"
#include "Api/DressUp/IUserClothesService.h"
#include "Api/FlashSale/ISaleService.h"
#include "Api/User/IUserHairService.h"
#include "Api/User/IUserMakeUpService.h"
#include "Api/User/IUserStickersService.h"
#include "Api/User/IUserTattoosService.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/Rx/Subject.h"
#include "Services/DressUp/Look.h"
#include "Support/LocalizationStub.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace DressUpTests
{

using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using Drapo::Shared::Models::Balance::Currency;

inline std::shared_ptr<const ShortClothesModel> Clothes(int id, int price = 0, Currency currency = Currency::Coin,
                                                        int subCategoryId = 0, int categoryId = 0)
{
    auto item = std::make_shared<ShortClothesModel>();
    item->Id = id;
    item->Price = price;
    item->Currency = currency;
    // 0 stands for "not given" and falls back to the id, so items with different ids get different
    // sub-categories by default: Clothes(5) lands in sub-category 5, Clothes(5, 100,
    // Currency::Coin, 3) in 3. A sub-category of 0 is reachable only through id 0.
    item->SubCategoryId = subCategoryId == 0 ? id : subCategoryId;
    item->CategoryId = categoryId;
    return item;
}

// Serves several record types whose members differ. The checks are made at compile time, so an
// argument the type has no member for is dropped without an error: Item<T>(3, 50) on a type
// without Price yields just the id 3.
template <typename T>
std::shared_ptr<const T> Item(int id, int price = 0, Currency currency = Currency::Coin, int locationId = 0)
{
    auto item = std::make_shared<T>();
    // This record's Id is the SkinTone enum, which takes no implicit int. The branch has to be
    // constexpr because the plain assignment below would not compile for it.
    if constexpr (std::is_same_v<T, SkinToneResponse>)
        item->Id = static_cast<SkinTone>(id);
    else
        item->Id = id;
    // Only Price is probed; a type that has Price must have Currency as well, or the instantiation
    // fails to compile.
    if constexpr (requires { item->Price; })
    {
        item->Price = price;
        item->Currency = currency;
    }
    if constexpr (requires { item->LocationId; })
        item->LocationId = locationId;
    return item;
}

// Ownership and the worn state are two independent sets, so an id can be dirty without being
// owned. Tests may fill either set directly or go through the interface.
class FakeUserClothes final : public Drapo::DressUpServices::IUserClothesService
{
public:
    bool ItemDirty(const ShortClothesModel& clothes) const override { return dirty.contains(clothes.Id); }
    bool ItemDirty(int id) const override { return dirty.contains(id); }
    void SetDirty(const ShortClothesModel& item) override { dirty.insert(item.Id); }
    void SetOrUpdateAcquisitionDate(const ShortClothesModel&, Platform::DateTimeOffset) override {}
    Platform::DateTimeOffset GetAcquisitionDate(const ShortClothesModel&) const override { return {}; }
    // Hands out the live set by reference: a later SetOwned or Reset shows through a reference the
    // caller still holds.
    const std::set<int>& Owned() const override { return owned; }
    // The checkout look is not read, so the request says nothing about what would be renewed; the
    // same goes for ToOwnLook.
    Drapo::Shared::Models::Dressup::Requests::RenewClothesRequest
    ToRenewLook(const Drapo::ApplicationLayer::DressUpServices::CheckoutLook&) const override
    {
        return {};
    }
    Drapo::Shared::Models::Dressup::Requests::OwnDressupRequest
    ToOwnLook(const Drapo::ApplicationLayer::DressUpServices::CheckoutLook&) const override
    {
        return {};
    }
    bool ItemOwned(const ShortClothesModel& item) const override { return owned.contains(item.Id); }
    void SetOwned(std::shared_ptr<const ShortClothesModel> item) override { owned.insert(item->Id); }
    // Clears ownership alone; the dirty ids stay until the test clears them.
    void Reset() override { owned.clear(); }

    std::set<int> owned;
    std::set<int> dirty;
};

// One ownership service over a set of ids.
template <typename TInterface, typename T> class FakeOwned : public TInterface
{
public:
    bool ItemOwned(const T& item) const override { return owned.contains(item.Id); }
    void SetOwned(std::shared_ptr<const T> item) override { owned.insert(item->Id); }
    void Reset() override { owned.clear(); }

    std::set<int> owned;
};

using FakeUserMakeUp = FakeOwned<Drapo::ApplicationLayer::UserServices::IUserMakeUpService, MakeupModel>;
using FakeUserTattoos = FakeOwned<Drapo::ApplicationLayer::UserServices::IUserTattoosService, TattooModel>;

class FakeUserStickers final
    : public FakeOwned<Drapo::ApplicationLayer::UserServices::IUserStickersService, StickerModel>
{
public:
    using FakeOwned::SetOwned;
    // Declaring a SetOwned here hides the inherited overload in name lookup, which is why the
    // using-declaration above is needed. This one leaves the owned set as it is.
    void SetOwned(const OwnedStickerModel&) override {}
    void SetUsed(const Drapo::Shared::Models::Events::UsedStickerEvent&) override {}
    // Ownership is all that is known, so the count is 1 or absent, not 0: with owned = {4},
    // sticker 4 gives 1 and sticker 5 gives nullopt.
    std::optional<int> TryGetOwnedCount(int stickerId) const override
    {
        return owned.contains(stickerId) ? std::optional<int>(1) : std::nullopt;
    }
};

class FakeUserHair final : public Drapo::ApplicationLayer::UserServices::IUserHairService
{
public:
    // Groups count as owned whatever the set holds; only single hairs are looked up by id.
    bool ItemOwned(const HairGroupModel&) const override { return true; }
    void SetOwned(std::shared_ptr<const HairGroupModel>) override {}
    bool ItemOwned(const HairModel& item) const override { return owned.contains(item.Id); }
    void SetOwned(std::shared_ptr<const HairModel> item) override { owned.insert(item->Id); }
    void Reset() override { owned.clear(); }

    std::set<int> owned;
};

// The discount table is keyed by sale type and item id together, so one id can be discounted under
// one type and full price under another.
class FakeSales final : public Drapo::ApplicationLayer::FlashSaleService::ISaleService
{
public:
    using SaleType = Drapo::Shared::Models::FlashSales::SaleType;

    Platform::Rx::Observable<Platform::Unit> OnSaleStateChanged() const override { return _changed.AsObservable(); }
    void Initialize(const Drapo::Shared::Models::Users::Responses::InitializationResponse&) override {}
    // With discounts[{type, 7}] = 30, asking for 7 under that type gives an info object starting
    // with 30, while another id or another type gives null. Each hit allocates a new object, so
    // compare contents and not pointers.
    std::shared_ptr<const Drapo::ApplicationLayer::FlashSaleService::DiscountInfo>
    GetDiscountInfo(int id, std::optional<SaleType> saleType) const override
    {
        if (!saleType)
            return nullptr;
        const auto found = discounts.find({*saleType, id});
        if (found == discounts.end())
            return nullptr;
        return std::make_shared<Drapo::ApplicationLayer::FlashSaleService::DiscountInfo>(
            Drapo::ApplicationLayer::FlashSaleService::DiscountInfo{found->second, {}});
    }
    // Derived from the table, so one entry of any sale type is enough to make a sale active.
    bool IsFlashSaleActive() const override { return !discounts.empty(); }
    std::optional<Platform::DateTime> GetNearestSaleEndingTime() const override { return std::nullopt; }
    // These id lists stay empty even when the table has entries; the discount of an item is
    // visible through GetDiscountInfo alone.
    std::vector<int> GetDiscountedClothesIds() const override { return {}; }
    std::vector<int> GetDiscountedHairsIds() const override { return {}; }
    std::vector<int> GetDiscountedTattoosIds() const override { return {}; }

    std::map<std::pair<SaleType, int>, int> discounts;

private:
    Platform::Rx::Subject<Platform::Unit> _changed;
};

// Texts by key ("" for a key it has not been given); positional parameters are replaced as
// "{i}", and every call with parameters is recorded as "key: v0, v1".
class FakeLocalization final : public Support::LocalizationStub
{
public:
    Framework::Core::Extensions::AsyncEvent<>& LanguageHasChanged() override { return _languageChanged; }
    std::string GetLocalization(const std::string& key) override
    {
        const auto found = texts.find(key);
        return found == texts.end() ? std::string() : found->second;
    }
    // Substitutes the named parameters without adding to `calls`; only the positional overload
    // below records.
    std::string GetLocalizationWithParams(const std::string& key,
                                          const Platform::Text::OrderedMap<std::string, std::string>& map) override
    {
        return PathParameters(map, GetLocalization(key));
    }
    std::string GetLocalizationWithDefaultParams(const std::string& key, const std::vector<std::string>& values) override
    {
        // Builds the record by hand: key "K" with values a and b becomes "K: a, b", and with no
        // values "K:".
        std::string call = key + ":";
        Platform::Text::OrderedMap<std::string, std::string> args;
        for (size_t i = 0; i < values.size(); ++i)
        {
            args.Set(std::to_string(i), values[i]);
            call += (i == 0 ? " " : ", ") + values[i];
        }
        // Recorded before the text is looked up, so a key without a text leaves its trace too.
        calls.push_back(call);
        return PathParameters(args, GetLocalization(key));
    }

    std::map<std::string, std::string> texts;
    std::vector<std::string> calls;

private:
    Framework::Core::Extensions::AsyncEvent<> _languageChanged;
};

// Holds the look being edited and nothing else (for the services that only read it).
class LookHolder final : public Drapo::DressUpServices::IDressUpService
{
public:
    void Wear(std::shared_ptr<const HairModel>) override {}
    // False even for an item the held look contains, since the look is not consulted.
    bool IsWearingNow(const HairModel&) const override { return false; }
    void Wear(std::shared_ptr<const MakeupModel>) override {}
    bool IsWearingNow(const MakeupModel&) const override { return false; }
    void Wear(std::shared_ptr<const ShortClothesModel>) override {}
    bool IsWearingNow(const ShortClothesModel&) const override { return false; }
    void Wear(std::shared_ptr<const SkinToneResponse>) override {}
    bool IsWearingNow(const SkinToneResponse&) const override { return false; }
    void Wear(std::shared_ptr<const StickerModel>) override {}
    bool IsWearingNow(const StickerModel&) const override { return false; }
    void Wear(std::shared_ptr<const TattooModel>) override {}
    bool IsWearingNow(const TattooModel&) const override { return false; }
    void SetTuckState(bool) override {}
    bool TuckAvailable() const override { return false; }
    void OnFocusChanged(bool) override {}
    // The three look streams share one subject and the two button streams another, which is enough
    // because nothing is published on them.
    Platform::Rx::Observable<LookPtr> LookModelsUpdated() const override { return _looks.AsObservable(); }
    Platform::Rx::Observable<LookPtr> LookImagesUpdated() const override { return _looks.AsObservable(); }
    Platform::Rx::Observable<LookPtr> LookImagesUpdateAborted() const override { return _looks.AsObservable(); }
    Platform::Rx::Observable<bool> ShowRedo() const override { return _flags.AsObservable(); }
    Platform::Rx::Observable<bool> ShowUndo() const override { return _flags.AsObservable(); }
    // Takes over the pointer without copying the look, so a caller that keeps its own pointer sees
    // the same object. A null pointer would make CurrentLook null.
    void PrepareNewLook(LookPtr oldLook) override { look = std::move(oldLook); }
    LookPtr CurrentLook() const override { return look; }
    bool IsFirstLoad() const override { return true; }
    void SetIsFirstLoad(bool) override {}
    void GoToStep(int) override {}
    void RemoveAllItems() override {}
    void Remove(const ShortClothesModel&) override {}
    void InvokeLookLoadCompletion(bool) override {}
    void UpdateStoryButtonsAvailability() override {}
    void RemoveHiddenItems(Network::Data::Look&) override {}
    void SaveCurrentLook() override {}

    // Starts as an empty look, so CurrentLook is usable before the first PrepareNewLook.
    LookPtr look = std::make_shared<Network::Data::Look>();

private:
    Platform::Rx::Subject<LookPtr> _looks;
    Platform::Rx::Subject<bool> _flags;
};

// The catalogue as plain maps (every lookup of an id it lacks answers null).
class FakeCatalogue final : public Drapo::ApplicationLayer::Cache::ICacheService
{
public:
    template <typename T> using Map = std::map<int, std::shared_ptr<const T>>;

    // The bulk getters answer empty even after the maps below are filled; only the lookups by id
    // read those maps.
    Values<CategoryModel> Categories() const override { return {}; }
    Values<TattooCollectionModel> TattooCollections() const override { return {}; }
    Values<TattooLocationModel> TattooLocations() const override { return {}; }
    Values<HairGroupModel> HairGroups() const override { return {}; }
    Values<MakeupModel> MakeUps() const override { return {}; }
    Values<StickerModel> Stickers() const override { return {}; }
    Values<TattooModel> TattooModels() const override { return {}; }
    // A new empty map on each call, not null, and unrelated to the `clothes` member.
    std::shared_ptr<const ClothesMap> Clothes() const override { return std::make_shared<const ClothesMap>(); }
    Drapo::ApplicationLayer::Cache::FullSyncModel PreInitializeCache() override { return {}; }
    Platform::Task<> Initialize(std::shared_ptr<const Drapo::Shared::Models::Users::Responses::InitializationResponse>,
                                bool) override
    {
        return Platform::Task<>::CompletedTask();
    }
    std::shared_ptr<const CategoryModel> GetCategoryById(int) const override { return nullptr; }
    std::shared_ptr<const SubCategoryModel> GetSubCategoryById(int id) const override { return Find(subCategories, id); }
    std::shared_ptr<const ColorModel> GetColorById(int) const override { return nullptr; }
    std::shared_ptr<const BrandModel> GetBrandById(int) const override { return nullptr; }
    std::shared_ptr<const ShortClothesModel> GetClothesById(int id) const override { return Find(clothes, id); }
    std::shared_ptr<const StyleModel> GetStyleById(int) const override { return nullptr; }
    std::shared_ptr<const HairModel> GetHairById(int id) const override { return Find(hairs, id); }
    std::shared_ptr<const MakeupModel> GetMakeUpById(int id) const override { return Find(makeUps, id); }
    std::shared_ptr<const StickerModel> GetStickerById(int id) const override { return Find(stickers, id); }
    std::shared_ptr<const HairGroupModel> GetHairGroupModelById(int) const override { return nullptr; }
    std::shared_ptr<const TattooModel> GetTattooModelById(int id) const override { return Find(tattoos, id); }
    std::shared_ptr<const TattooCollectionModel> GetTattooCollectionForTattooId(int) const override { return nullptr; }
    std::shared_ptr<const TattooLocationModel> GetTattooLocationById(int) const override { return nullptr; }

    // A sub-category whose items make those of `conflicts` leave the look.
    void AddSubCategory(int id, std::vector<int> conflicts)
    {
        // The conflict is stored on this record alone: AddSubCategory(1, {2}) does not add 1 to
        // the conflicts of 2. Call it for both ids when a test needs both directions.
        auto sub = std::make_shared<SubCategoryModel>();
        sub->Id = id;
        sub->ConflictingSubCategoryIds = std::move(conflicts);
        // Assigning by id replaces an earlier record, so the last call for an id counts.
        subCategories[id] = sub;
    }

    Map<SubCategoryModel> subCategories;
    Map<ShortClothesModel> clothes;
    Map<HairModel> hairs;
    Map<MakeupModel> makeUps;
    Map<StickerModel> stickers;
    Map<TattooModel> tattoos;

private:
    // Uses find because operator[] would insert and is not available on a const map. An id stored
    // with a null pointer reads the same as a missing one.
    template <typename T> static std::shared_ptr<const T> Find(const Map<T>& map, int id)
    {
        const auto found = map.find(id);
        return found == map.end() ? nullptr : found->second;
    }
};

// Keyed by the tone's integer value; Add and GetSkin both convert, so they must keep using the
// same cast.
class FakeSkins final : public Drapo::ApplicationLayer::Cache::ISkinService
{
public:
    // std::map iterates by key, so the skins come out by ascending tone however they were added:
    // Add(3) then Add(1) lists 1 before 3.
    std::vector<std::shared_ptr<const SkinToneResponse>> Skins() const override
    {
        std::vector<std::shared_ptr<const SkinToneResponse>> all;
        for (const auto& [tone, skin] : skins)
            all.push_back(skin);
        return all;
    }
    std::shared_ptr<const SkinToneResponse> GetSkin(SkinTone skinTone) const override
    {
        const auto found = skins.find(static_cast<int>(skinTone));
        return found == skins.end() ? nullptr : found->second;
    }
    void Add(int tone)
    {
        auto skin = std::make_shared<SkinToneResponse>();
        skin->Id = static_cast<SkinTone>(tone);
        skins[tone] = skin;
    }

    std::map<int, std::shared_ptr<const SkinToneResponse>> skins;
};

class FakeProfiles final : public Drapo::ApplicationLayer::Profile::IProfileService
{
public:
    std::shared_ptr<const Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse> Current() const override
    {
        return nullptr;
    }
    // Set by the test and independent of Current, which stays null even when this is true.
    bool IsCurrentPlayer() const override { return isCurrentPlayer; }

    bool isCurrentPlayer = false;
};

// The player's default dress-up only.
class FakeUserData final : public Drapo::ApplicationLayer::UserServices::IUserData
{
public:
    Platform::Rx::Observable<Platform::Unit> DataUpdated() const override { return _updated.AsObservable(); }
    // Ignored, so the three defaults below change only when a test assigns them.
    void UpdateUserData(SkinTone, int, int) override {}
    SkinTone DefaultSkinToneId() const override { return static_cast<SkinTone>(defaultSkinTone); }
    int DefaultHairId() const override { return defaultHair; }
    int DefaultMakeupId() const override { return defaultMakeUp; }
    std::optional<int> CachedProfileId() const override { return std::nullopt; }
    void UpdateInfo(Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse) override {}
    std::shared_ptr<const Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse> Profile() const override
    {
        return nullptr;
    }
    std::shared_ptr<Platform::Engine::Texture2D> ProfileCachedImage() const override { return nullptr; }
    void SetProfileCachedImage(std::shared_ptr<Platform::Engine::Texture2D>) override {}
    void UpdateName(std::optional<std::string>) override {}
    void UpdateLook(Drapo::Shared::Models::Looks::UserLookResponse) override {}
    void ResetProfileData() override {}

    int defaultSkinTone = 2;
    int defaultHair = 0;
    int defaultMakeUp = 0;

private:
    Platform::Rx::Subject<Platform::Unit> _updated;
};

// Every announcement of the item-update bus as "kind id", in order.
class RecordingNotifier final : public Drapo::DressUpServices::IItemUpdateNotifier
{
public:
    // The Force methods only record; they do not feed these streams, so a subscriber here is not
    // told of them.
    Platform::Rx::Observable<int> ItemUpdated() const override { return _ints.AsObservable(); }
    Platform::Rx::Observable<int> MakeUpUpdated() const override { return _ints.AsObservable(); }
    Platform::Rx::Observable<int> HairGroupUpdated() const override { return _ints.AsObservable(); }
    Platform::Rx::Observable<int> HairColorUpdated() const override { return _ints.AsObservable(); }
    Platform::Rx::Observable<int> TattooUpdated() const override { return _ints.AsObservable(); }
    Platform::Rx::Observable<int> StickerUpdated() const override { return _ints.AsObservable(); }
    Platform::Rx::Observable<SkinTone> SkinToneChanged() const override { return _tones.AsObservable(); }
    void ForceUpdateItem(int item) override { Record("item", item); }
    void ForceUpdateMakeUp(int item) override { Record("makeup", item); }
    void ForceUpdateHairColor(int itemId) override { Record("hair", itemId); }
    void ForceUpdateSkinTone(int skinTone) override { Record("skin", skinTone); }
    void ForceUpdateTattoo(int itemId) override { Record("tattoo", itemId); }
    void ForceUpdateSticker(int itemId) override { Record("sticker", itemId); }

    // The announcements since the last call.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    // Reading this directly leaves the list in place, whereas Take empties it, so a second Take in
    // a row gives an empty list.
    std::vector<std::string> calls;

private:
    void Record(const char* kind, int id) { calls.push_back(std::string(kind) + " " + std::to_string(id)); }

    Platform::Rx::Subject<int> _ints;
    Platform::Rx::Subject<SkinTone> _tones;
};

// Records the looks it is given to save, as (challenge id, clothes ids).
class RecordingSaveLooks final : public Drapo::DressUpServices::ISaveLookService
{
public:
    // Stores the ids as they are at this moment, so later changes to the look do not alter the
    // entry. Repeated saves for one challenge are kept as separate entries in call order.
    void Save(int challengeId, const Network::Data::Look& look) override { saves.emplace_back(challengeId, look.GetIds()); }
    Platform::Rx::Observable<int> Saved() const override { return _saved.AsObservable(); }
    // Nothing saved can be read back here, and DeleteSavedLooks leaves `saves` untouched.
    std::optional<Drapo::DressUpServices::SafeLookInfo> Load(int) const override { return std::nullopt; }
    void DeleteSavedLooks() override {}

    std::vector<std::pair<int, std::vector<int>>> saves;

private:
    Platform::Rx::Subject<int> _saved;
};

} // namespace DressUpTests
