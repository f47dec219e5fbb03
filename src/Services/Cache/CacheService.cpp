/*
 * Keeps the item catalogue in memory and answers lookups by id. PreInitializeCache loads the
 * stored sets and reports their save dates for the start-up request; Initialize then merges the
 * reply, optionally checks sets against the server's checksums, rebuilds the maps derived from
 * nested records and hands the owned items to the user services. That order matters, since the
 * derived maps point into the merged records and the owned items are found through both. Records
 * are shared pointers into the reply or download they came in, so they are not copied. After the
 * first successful Initialize, language updates are merged as well.
 */
#include "Services/Cache/CacheService.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/WhenAll.h"
#include "Platform/Text/CultureInfo.h"
#include "Platform/Text/Formatter.h"
#include "Platform/Text/Json.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Drapo::ApplicationLayer::Cache
{

using namespace Shared::Models::Dressup::Bidirectional;
using Shared::Models::Compressed;
using Shared::Models::HashedCollection;
using Shared::Models::Users::Bidirectional::HashDateModel;
using Shared::Models::Users::Responses::InitializationResponse;
using Shared::Models::Users::Responses::UpdateLanguageResponse;

namespace
{

// Prints an id for error messages. The cast lets an enum key be printed as its number, just like
// an int key.
template <typename TKey>
std::string KeyText(const TKey& key)
{
    return std::to_string(static_cast<long long>(key));
}

// The list of a reply as a map by id, each record sharing the reply; a missing list or an id
// twice fails.
template <typename T, typename TOwner>
auto ToMap(const std::shared_ptr<TOwner>& owner, const Platform::Nullable<std::vector<T>>& list, const char* name,
           const char* source)
{
    using Key = std::remove_cvref_t<decltype(std::declval<const T&>().Id)>;
    // A null list is an error, while an empty one passes and gives an empty map.
    if (list.IsNull())
        throw Platform::ArgumentNullException(std::string("The ") + source + " carries no " + name + ".");
    // Each entry points at a record inside the owner's own list and shares the owner's lifetime,
    // so one record in use keeps the whole reply in memory. The list must not be changed
    // afterwards, or the pointers would dangle. Ids 3, 5, 3 throw at the second 3.
    CatalogueMap<Key, T> map;
    for (const T& item : list.Get())
        if (!map.TryAdd(item.Id, std::shared_ptr<const T>(owner, &item)))
            throw Platform::ArgumentException(std::string("The ") + name + " of the " + source + " hold the id " +
                                              KeyText(item.Id) + " twice.");
    return map;
}

// Builds the map from records that are already shared, as a download gives them. It does not
// report a repeated id; ValidateCache has thrown for those before it gets here.
template <typename T>
CatalogueMap<int, T> ToMap(const std::vector<std::shared_ptr<const T>>& items)
{
    CatalogueMap<int, T> map;
    for (const auto& item : items)
        map.Set(item->Id, item);
    return map;
}

// Used for the lists of owned items: null throws, while an empty list is a player who owns nothing
// of that kind.
template <typename T>
const std::vector<T>& Required(const Platform::Nullable<std::vector<T>>& list, const char* name)
{
    if (list.IsNull())
        throw Platform::ArgumentNullException(std::string("The start-up reply carries no ") + name + ".");
    return list.Get();
}

// Gives null both for a map that does not exist yet and for an unknown id, so callers have one
// case to test.
template <typename TKey, typename T>
std::shared_ptr<const T> Find(const std::shared_ptr<CatalogueMap<TKey, T>>& map, const TKey& id)
{
    if (!map)
        return nullptr;
    const std::shared_ptr<const T>* found = map->TryGetValue(id);
    // The shared pointer is copied out of the map, so the caller's record survives a later change
    // of the map.
    return found ? *found : nullptr;
}

// An empty text counts as blank too, since the test holds for an empty range.
bool IsBlank(const std::string& text)
{
    // The character is taken as unsigned because isspace is undefined for negative values, which
    // bytes outside ASCII can have as plain char.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// A missing entry and an entry without a hash both become an empty result, which ValidateCache
// treats as nothing to compare with.
std::optional<std::string> HashOf(const std::optional<HashDateModel>& entry)
{
    return entry ? entry->Hash() : std::nullopt;
}

// Carries the save date alone, without a hash; an empty date is passed on as it is.
HashDateModel CreateHashDate(std::optional<Platform::DateTimeOffset> refreshDate)
{
    return HashDateModel(refreshDate, std::nullopt);
}

// The first records of a difference, for a detail line.
template <typename T>
std::string FirstForLog(const std::vector<const T*>& records, size_t limit)
{
    // Copies at most `limit` records, so a large difference does not flood the log. With a limit
    // of 5, twelve records give the first 5 and three records give all 3.
    std::vector<T> first;
    for (size_t i = 0; i < records.size() && i < limit; ++i)
        first.push_back(*records[i]);
    return Platform::Text::Json::ToJsonForLog(first);
}

// Formats with the invariant culture, so numbers in the log look the same whatever language the
// device uses.
template <typename... Args>
std::string Invariant(std::string_view format, const Args&... args)
{
    return Platform::Text::Format(Platform::Text::CultureInfo::InvariantCulture(), format, args...);
}

} // namespace

// The derived maps start out empty and not null, so a lookup made before Initialize finds nothing
// instead of failing; the tattoo collection lookup uses its map without a null test.
CacheService::CacheService(std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> userClothesService,
                           std::shared_ptr<UserServices::IUserTattoosService> userTattoosService,
                           std::shared_ptr<UserServices::IUserHairService> userHairService,
                           std::shared_ptr<UserServices::IUserMakeUpService> userMakeUpService,
                           std::shared_ptr<UserServices::IUserStickersService> userStickersService,
                           std::shared_ptr<ICategoriesData> categoriesData, std::shared_ptr<IClothesData> clothesData,
                           std::shared_ptr<ICollectionsData> collectionsData, std::shared_ptr<IColorsData> colorsData,
                           std::shared_ptr<IHairGroupsData> hairGroupsData, std::shared_ptr<ILevelsData> levelsData,
                           std::shared_ptr<IMakeupsData> makeupsData, std::shared_ptr<ISkinTonesData> skinTonesData,
                           std::shared_ptr<IStickersData> stickersData, std::shared_ptr<IStylesData> stylesData,
                           std::shared_ptr<ITattooCollectionsData> tattooCollectionsData,
                           std::shared_ptr<DressUpServices::IDressUpLocalizationService> dressUpLocalizationService,
                           std::shared_ptr<Shared::Services::IHashValidator> hashValidator,
                           std::shared_ptr<Shared::IServerInitialization> serverInitialization,
                           std::shared_ptr<Platform::ILogger> logger,
                           std::shared_ptr<DressUpServices::SkinToneContainer> skinToneContainer)
    : _userClothesService(std::move(userClothesService)), _userTattoosService(std::move(userTattoosService)),
      _userHairService(std::move(userHairService)), _userMakeUpService(std::move(userMakeUpService)),
      _userStickersService(std::move(userStickersService)), _categoriesData(std::move(categoriesData)),
      _clothesData(std::move(clothesData)), _collectionsData(std::move(collectionsData)),
      _colorsData(std::move(colorsData)), _hairGroupsData(std::move(hairGroupsData)),
      _levelsData(std::move(levelsData)), _makeupsData(std::move(makeupsData)),
      _skinTonesData(std::move(skinTonesData)), _stickersData(std::move(stickersData)),
      _stylesData(std::move(stylesData)), _tattooCollectionsData(std::move(tattooCollectionsData)),
      _dressUpLocalizationService(std::move(dressUpLocalizationService)), _hashValidator(std::move(hashValidator)),
      _serverInitialization(std::move(serverInitialization)), _logger(std::move(logger)),
      _cachedSubCategories(std::make_shared<CatalogueMap<int, SubCategoryModel>>()),
      _cachedTattooLocations(std::make_shared<CatalogueMap<int, TattooLocationModel>>()),
      _cachedBrands(std::make_shared<CatalogueMap<int, BrandModel>>()),
      _cachedHairs(std::make_shared<CatalogueMap<int, HairModel>>()),
      _cachedTattoos(std::make_shared<CatalogueMap<int, TattooModel>>()),
      _tattooCollectionMap(std::make_shared<Platform::Text::OrderedMap<int, int>>())
{
    // Checked before the loop below, which reads through the pointer.
    if (!skinToneContainer)
        throw Platform::ArgumentNullException("The catalogue needs the skin tone container.");
    // Remembers only the tones that have a body; RemoveSkinToneWithoutBody measures the server's
    // list against them.
    for (const auto& [tone, body] : skinToneContainer->SkinDictionary)
        if (body != nullptr)
            _skinDictionary.insert(tone);
}

// Removes the handler from the language event. The handler holds only a weak pointer, so it does
// not keep this object from being destroyed.
CacheService::~CacheService()
{
    _languageSubscription.Dispose();
}

// Asks the stored set at each call, so there is nothing here to refresh after a merge.
ICacheService::Values<CategoryModel> CacheService::Categories() const
{
    return Values<CategoryModel>(_categoriesData->Cache());
}

ICacheService::Values<TattooCollectionModel> CacheService::TattooCollections() const
{
    return Values<TattooCollectionModel>(_tattooCollectionsData->Cache());
}

// Locations have no stored set: they live in a map of this service that each start-up or language
// reply replaces whole.
ICacheService::Values<TattooLocationModel> CacheService::TattooLocations() const
{
    return Values<TattooLocationModel>(_cachedTattooLocations);
}

ICacheService::Values<HairGroupModel> CacheService::HairGroups() const
{
    return Values<HairGroupModel>(_hairGroupsData->Cache());
}

ICacheService::Values<MakeupModel> CacheService::MakeUps() const
{
    return Values<MakeupModel>(_makeupsData->Cache());
}

ICacheService::Values<StickerModel> CacheService::Stickers() const
{
    return Values<StickerModel>(_stickersData->Cache());
}

// Comes from the map derived from the tattoo collections, so it is empty until the first
// RebuildDerivedSets.
ICacheService::Values<TattooModel> CacheService::TattooModels() const
{
    return Values<TattooModel>(_cachedTattoos);
}

// Gives out the set's own map behind a const pointer, for callers that need the ids along with the
// records.
std::shared_ptr<const ICacheService::ClothesMap> CacheService::Clothes() const
{
    return _clothesData->Cache();
}

// Has to run before the start-up request is made, since the returned model goes with it. The sets
// are initialized before a save date is read from them.
FullSyncModel CacheService::PreInitializeCache()
{
    _categoriesData->InitializeCache();
    _clothesData->InitializeCache();
    _collectionsData->InitializeCache();
    _colorsData->InitializeCache();
    _hairGroupsData->InitializeCache();
    _levelsData->InitializeCache();
    _makeupsData->InitializeCache();
    _skinTonesData->InitializeCache();
    _stickersData->InitializeCache();
    _stylesData->InitializeCache();
    _tattooCollectionsData->InitializeCache();

    // Seven of the eleven sets report a date: these six and the clothes. They are the same seven
    // that Initialize can check by checksum; categories, levels, skin tones and tattoo collections
    // are in neither group.
    FullSyncModel model;
    model.SynchronizationDataModel.Collections = CreateHashDate(_collectionsData->SaveTime());
    model.SynchronizationDataModel.Colors = CreateHashDate(_colorsData->SaveTime());
    model.SynchronizationDataModel.HairGroups = CreateHashDate(_hairGroupsData->SaveTime());
    model.SynchronizationDataModel.Makeups = CreateHashDate(_makeupsData->SaveTime());
    model.SynchronizationDataModel.Stickers = CreateHashDate(_stickersData->SaveTime());
    model.SynchronizationDataModel.Styles = CreateHashDate(_stylesData->SaveTime());
    // The clothes have a place of their own outside the synchronization data, just as their
    // checksum does in the reply.
    model.ClothesSyncModel = CreateHashDate(_clothesData->SaveTime());
    return model;
}

// Merges first, checks second, derives third and seeds owned items last. With `validate` false the
// checksum step is skipped and no download is made. An exception ends the task at that point and
// keeps the merges done so far; there is no rollback.
Platform::Task<> CacheService::Initialize(std::shared_ptr<const InitializationResponse> response, bool validate)
{
    // The task keeps the service alive while its downloads run.
    const std::shared_ptr<CacheService> self = shared_from_this();
    if (!response)
        throw Platform::ArgumentNullException("The catalogue is initialized with a start-up reply.");
    const InitializationResponse& reply = *response;
    constexpr const char* From = "start-up reply";

    // Owned items go first, so the user services do not hold on to records of the earlier
    // catalogue while it is being replaced. SeedOwnedItems fills them again at the end.
    _userClothesService->Reset();
    _userMakeUpService->Reset();
    _userHairService->Reset();
    _userStickersService->Reset();
    _userTattoosService->Reset();

    // Brands have no stored set, so their map is replaced whole; the sets below merge the reply
    // into what they loaded from storage.
    _cachedBrands = std::make_shared<CatalogueMap<int, BrandModel>>(ToMap(response, reply.Brands, "Brands", From));
    _categoriesData->MergeData(ToMap(response, reply.Categories, "Categories", From));
    _collectionsData->MergeData(ToMap(response, reply.Collections, "Collections", From));
    _levelsData->MergeData(ToMap(response, reply.Levels, "Levels", From));
    _colorsData->MergeData(ToMap(response, reply.Colors, "Colors", From));
    _stylesData->MergeData(ToMap(response, reply.Styles, "Styles", From));
    _makeupsData->MergeData(ToMap(response, reply.Makeups, "Makeups", From));
    _hairGroupsData->MergeData(ToMap(response, reply.HairGroups, "HairGroups", From));
    _stickersData->MergeData(ToMap(response, reply.Stickers, "Stickers", From));
    _skinTonesData->MergeData(ToMap(response, reply.SkinTones, "SkinTones", From));
    // Must follow the merge of the skin tones, which can bring in tones that have no body here.
    RemoveSkinToneWithoutBody();
    _clothesData->MergeData(ToMap(response, reply.Clothes, "Clothes", From));
    _tattooCollectionsData->MergeData(ToMap(response, reply.TattooCollections, "TattooCollections", From));
    _cachedTattooLocations =
        std::make_shared<CatalogueMap<int, TattooLocationModel>>(ToMap(response, reply.TattooLocations, "TattooLocations", From));

    if (validate)
    {
        // The synchronization data is demanded only when checks are wanted; without them a reply
        // may lack it.
        if (reply.SynchronizationData.IsNull())
            throw Platform::InvalidOperationException("The start-up reply carries no synchronization data.");
        const auto& sync = reply.SynchronizationData.Get();
        // The lambdas hold this copy, so the server object lives as long as a download may need
        // it.
        const std::shared_ptr<Shared::IServerInitialization> server = _serverInitialization;
        std::vector<Platform::Task<>> checks;
        // The clothes differ from the other checks: their hash stands directly in the reply, and
        // they come through a compressed download of their own.
        checks.push_back(ValidateCache<int, ShortClothesModel>(
            *_clothesData, [this] { return DownloadAllClothes(); }, [this](const auto& items) { SetClothes(items); },
            reply.AllClothesHash, "ShortClothesModel"));
        // The server call sits inside the lambda, so it is made only if the check fails; a set
        // that matches its hash costs no request.
        checks.push_back(ValidateCache<int, CollectionModel>(
            *_collectionsData, [server] { return DownloadHashed(server->GetCollections()); },
            [this](const auto& items) { SetCollections(items); }, HashOf(sync.Collections), "CollectionModel"));
        checks.push_back(ValidateCache<int, ColorModel>(
            *_colorsData, [server] { return DownloadHashed(server->GetColors()); },
            [this](const auto& items) { SetColors(items); }, HashOf(sync.Colors), "ColorModel"));
        checks.push_back(ValidateCache<int, HairGroupModel>(
            *_hairGroupsData, [server] { return DownloadHashed(server->GetHairGroups()); },
            [this](const auto& items) { SetHairGroups(items); }, HashOf(sync.HairGroups), "HairGroupModel"));
        checks.push_back(ValidateCache<int, MakeupModel>(
            *_makeupsData, [server] { return DownloadHashed(server->GetMakeups()); },
            [this](const auto& items) { SetMakeUps(items); }, HashOf(sync.Makeups), "MakeupModel"));
        checks.push_back(ValidateCache<int, StickerModel>(
            *_stickersData, [server] { return DownloadHashed(server->GetStickers()); },
            [this](const auto& items) { SetStickers(items); }, HashOf(sync.Stickers), "StickerModel"));
        checks.push_back(ValidateCache<int, StyleModel>(
            *_stylesData, [server] { return DownloadHashed(server->GetStyles()); },
            [this](const auto& items) { SetStyles(items); }, HashOf(sync.Styles), "StyleModel"));
        // Waits for the whole group of checks. If one fails, the exception leaves here and neither
        // the derived maps nor the owned items are built.
        co_await Platform::WhenAll(std::move(checks));
    }

    // Comes after the downloads because the derived records belong to the categories, groups and
    // collections now in the sets; built earlier, they would point into records a download has
    // since replaced. It comes before the seeding, which looks up hairs and tattoos in these maps.
    RebuildDerivedSets();
    SeedOwnedItems(reply);

    // Initialize may run again at a later boot, and a second subscription would merge each
    // language reply twice.
    if (!_followsLanguage)
    {
        _followsLanguage = true;
        // The weak pointer keeps the event from holding the service alive; an update that arrives
        // after its end, or a null one, is dropped.
        _languageSubscription = _dressUpLocalizationService->LanguageUpdated().Subscribe(
            [weak = weak_from_this()](const std::shared_ptr<const UpdateLanguageResponse>& update)
            {
                if (auto service = weak.lock(); service && update)
                    service->UpdateCachedModels(update);
            });
    }
}

// One set's check against the server's checksum (see the header's order of events). The lines of
// the first four steps are written in set order, the others as the downloads end.
template <typename TKey, typename TItem>
Platform::Task<> CacheService::ValidateCache(
    ICachedDictionary<TKey, TItem>& cache, std::function<Platform::Task<Downloaded<TItem>>()> download,
    std::function<void(const std::vector<std::shared_ptr<const TItem>>&)> setOperation,
    std::optional<std::string> hash, std::string name)
{
    // `cache` is one of the sets this service holds, alive as long as the service is.
    const std::shared_ptr<CacheService> self = shared_from_this();
    // With saving switched off there is no check, and the set stays as the reply was merged into
    // it.
    if (!cache.SavingActive())
    {
        _logger->Log(LogTag, "Saving disabled for " + name);
        co_return;
    }
    // Without a hash there is nothing to compare with, so the set is kept and a warning is left in
    // the log.
    if (!hash || IsBlank(*hash))
    {
        _logger->LogWarning(LogTag, "No hash for " + name + " from server");
        co_return;
    }
    // The hash is taken over the merged set, stored records and new ones together, so it shows
    // whether the result matches the server's full list.
    const std::shared_ptr<const CatalogueMap<TKey, TItem>> merged = cache.Cache();
    if (_hashValidator->IsCacheValid(CatalogueValues<TKey, TItem>(merged), *hash))
    {
        _logger->Log(LogTag, name + "| Cache Validation Success");
        co_return;
    }
    LogHashComparisonWarning(name, *merged, *hash);
    _logger->Log(LogTag, name + "| Downloading All Items");
    // The coroutine can suspend here, and other code may change the set in the meantime. That is
    // why the set is read again below instead of using `merged`.
    Downloaded<TItem> downloaded = co_await download();
    _logger->Log(LogTag, name + "| All Items downloaded \n");

    // The set's records are held here until the detail lines are written: the clear drops them.
    const std::shared_ptr<const CatalogueMap<TKey, TItem>> previous = cache.Cache();
    const CatalogueValues<TKey, TItem> previousValues(previous);
    // The pointers are copied to a list of their own, so the old records stay alive even if the
    // map itself is emptied.
    const std::vector<std::shared_ptr<const TItem>> previousItems(previousValues.begin(), previousValues.end());
    // The first part holds the excessive records and the second the missing ones. Both are plain
    // pointers, so the download and the old list have to live until the log lines are written.
    const auto details = _hashValidator->GetValidationDetails(downloaded.Items, previousItems);
    const auto& excessive = details.first;
    const auto& missing = details.second;
    // A download that holds an id twice fails here, before the set is emptied.
    CatalogueMap<TKey, TItem> byId;
    for (const auto& item : downloaded.Items)
        if (!byId.TryAdd(item->Id, item))
            throw Platform::ArgumentException("The download of " + name + " holds the id " + KeyText(item->Id) +
                                              " twice.");

    // Cleared only once the download has arrived and its ids proved unique, so a failure before
    // this point leaves the earlier set in use. The clear is needed because the operation below
    // merges, and old records the download lacks must not remain.
    cache.ClearData();
    _logger->Log(LogTag, Invariant("{0}| Excessive elements number: {1}\n", name, excessive.size()) +
                             Invariant("first {0} excessive: {1}", LogElementsLimit,
                                       FirstForLog(excessive, LogElementsLimit)));
    _logger->Log(LogTag, Invariant("{0}| Missing elements number: {1}\n", name, missing.size()) +
                             Invariant("first {0} missing: {1}", LogElementsLimit,
                                       FirstForLog(missing, LogElementsLimit)));
    // Goes through the Set method of this set, which merges into the set just emptied.
    setOperation(downloaded.Items);
    // Compares with the hash that came with the download, not with the one from the start-up
    // reply. A mismatch here only leaves a warning: the downloaded records stay, and there is no
    // second download.
    if (!_hashValidator->IsCacheValid(CatalogueValues<TKey, TItem>(cache.Cache()), downloaded.Hash))
        LogHashComparisonWarning(name, *cache.Cache(), downloaded.Hash);
}

// Computes the hash again for the log line, so it goes over the records once more; it is called
// only after a failed check.
template <typename TKey, typename TItem>
void CacheService::LogHashComparisonWarning(const std::string& name, const CatalogueMap<TKey, TItem>& records,
                                            const std::string& expectedHash) const
{
    // Plain pointers are enough for the hash, since `records` owns the items during the call.
    std::vector<const TItem*> items;
    items.reserve(records.size());
    for (const auto& [key, item] : records)
        items.push_back(item.get());
    _logger->LogWarning(LogTag, name + "| Cache Validation Failed\n " + Invariant("itemsCount: {0}\n", records.size()) +
                                    "calculatedHash: " + _hashValidator->CalculateHash(items) +
                                    "\nexpectedHash: " + expectedHash);
}

// Unpacks the compressed reply into the same form as the other downloads, so ValidateCache can
// treat the clothes like the rest.
Platform::Task<CacheService::Downloaded<ShortClothesModel>> CacheService::DownloadAllClothes()
{
    const std::shared_ptr<CacheService> self = shared_from_this();
    Compressed<AllClothesResponse> reply = co_await _serverInitialization->GetCompressedAllClothes();
    // This pointer becomes the owner of the whole reply; the items below refer into it.
    const std::shared_ptr<AllClothesResponse> all = reply.Value();
    if (!all)
        throw Platform::InvalidOperationException("The clothes download carries no clothes.");
    Downloaded<ShortClothesModel> result;
    result.Hash = all->Hash.Get();
    result.Items.reserve(all->Clothes.Get().size());
    // Each entry points at a record in the reply's list and shares the reply's lifetime, so no
    // clothes record is copied.
    for (const ShortClothesModel& item : all->Clothes.Get())
        result.Items.emplace_back(all, &item);
    co_return result;
}

// Takes the task of a call already made, so the caller decides when the request goes out. It uses
// nothing of the service, which is why the lambdas can call it with the server pointer alone.
template <typename T>
Platform::Task<CacheService::Downloaded<T>> CacheService::DownloadHashed(Platform::Task<HashedCollection<T>> call)
{
    // The reply is put on the heap under shared ownership before pointers into its list are taken;
    // as a local variable it would end with the coroutine.
    auto collection = std::make_shared<HashedCollection<T>>(co_await call);
    Downloaded<T> result;
    result.Hash = collection->Hash.Get();
    result.Items.reserve(collection->Items.Get().size());
    for (const T& item : collection->Items.Get())
        result.Items.emplace_back(collection, &item);
    co_return result;
}

// This and the Set methods below are the last step of ValidateCache, called after the set was
// cleared. They expect a list without repeated ids, which ValidateCache has already made sure of.
void CacheService::SetClothes(const std::vector<std::shared_ptr<const ShortClothesModel>>& items)
{
    _clothesData->MergeData(ToMap(items));
}

void CacheService::SetCollections(const std::vector<std::shared_ptr<const CollectionModel>>& items)
{
    _collectionsData->MergeData(ToMap(items));
}

void CacheService::SetColors(const std::vector<std::shared_ptr<const ColorModel>>& items)
{
    _colorsData->MergeData(ToMap(items));
}

void CacheService::SetHairGroups(const std::vector<std::shared_ptr<const HairGroupModel>>& items)
{
    _hairGroupsData->MergeData(ToMap(items));
}

void CacheService::SetMakeUps(const std::vector<std::shared_ptr<const MakeupModel>>& items)
{
    _makeupsData->MergeData(ToMap(items));
}

void CacheService::SetStickers(const std::vector<std::shared_ptr<const StickerModel>>& items)
{
    _stickersData->MergeData(ToMap(items));
}

void CacheService::SetStyles(const std::vector<std::shared_ptr<const StyleModel>>& items)
{
    _stylesData->MergeData(ToMap(items));
}

// Drops the tones the game has no body for, so Skins and GetSkin do not offer them. It has to be
// called after each merge of the tones.
void CacheService::RemoveSkinToneWithoutBody()
{
    // Works on the set's own map and not on a copy, so the removal is seen by everyone who reads
    // the set.
    auto& tones = *_skinTonesData->Cache();
    // The keys are gathered first, because removing entries during a walk over the same map would
    // disturb the walk. With tones 1, 2, 3 and bodies for 1 and 3, only 2 is removed.
    std::vector<SkinTone> keys;
    for (const auto& [tone, record] : tones)
        keys.push_back(tone);
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        if (!_skinDictionary.contains(*it))
            tones.Remove(*it);
}

// Flattens the nested lists into maps by id. Each map is built aside and then swapped in, so a
// reader that holds the old map keeps a complete one, and a repeated id throws before its own map
// is replaced.
void CacheService::RebuildDerivedSets()
{
    // A sub-category shares the lifetime of its category, so holding one keeps the category in
    // memory.
    auto subCategories = std::make_shared<CatalogueMap<int, SubCategoryModel>>();
    for (const auto& category : Categories())
        for (const SubCategoryModel& sub : category->SubCategories.Get())
            if (!subCategories->TryAdd(sub.Id, std::shared_ptr<const SubCategoryModel>(category, &sub)))
                throw Platform::ArgumentException("Two categories list the sub-category " + KeyText(sub.Id) + ".");
    _cachedSubCategories = std::move(subCategories);

    // Hair ids must be unique across the groups, not only inside one, since the lookup by id does
    // not name a group.
    auto hairs = std::make_shared<CatalogueMap<int, HairModel>>();
    for (const auto& group : HairGroups())
        for (const HairModel& hair : group->HairModels.Get())
            if (!hairs->TryAdd(hair.Id, std::shared_ptr<const HairModel>(group, &hair)))
                throw Platform::ArgumentException("Two hair groups list the hair " + KeyText(hair.Id) + ".");
    _cachedHairs = std::move(hairs);

    auto tattoos = std::make_shared<CatalogueMap<int, TattooModel>>();
    for (const auto& collection : TattooCollections())
        for (const TattooModel& tattoo : collection->Tattoos.Get())
            if (!tattoos->TryAdd(tattoo.Id, std::shared_ptr<const TattooModel>(collection, &tattoo)))
                throw Platform::ArgumentException("Two tattoo collections list the tattoo " + KeyText(tattoo.Id) + ".");
    _cachedTattoos = std::move(tattoos);

    // The way back from a tattoo to its collection, kept as ids: a collection 7 with the tattoos
    // 31 and 32 gives 31 to 7 and 32 to 7.
    auto tattooCollections = std::make_shared<Platform::Text::OrderedMap<int, int>>();
    for (const auto& collection : TattooCollections())
        for (const TattooModel& tattoo : collection->Tattoos.Get())
            if (!tattooCollections->TryAdd(tattoo.Id, collection->Id))
                throw Platform::ArgumentException("Two tattoo collections list the tattoo " + KeyText(tattoo.Id) + ".");
    _tattooCollectionMap = std::move(tattooCollections);
}

// Turns the ids in the reply into catalogue records and gives them to the user services. An id the
// catalogue lacks is skipped, but a missing list throws, and so does a known hair whose group is
// unknown.
void CacheService::SeedOwnedItems(const InitializationResponse& reply)
{
    // The sticker record is copied next to its count, because the amount belongs to the player and
    // not to the catalogue.
    for (const OwnedStickerIdModel& owned : Required(reply.OwnedStickerIds, "OwnedStickerIds"))
        if (auto sticker = GetStickerById(owned.StickerId()))
            _userStickersService->SetOwned(OwnedStickerModel{*sticker, owned.Count()});

    // Fetched before the reset, so a reply without the list throws while the clothes service still
    // has its state.
    const auto& ownedClothes = Required(reply.OwnedClothesIds, "OwnedClothesIds");
    _userClothesService->Reset();
    for (const ShortOwnedClothesModel& owned : ownedClothes)
    {
        // Clothes the catalogue does not know are passed over, and so are not marked as worn
        // either.
        auto item = GetClothesById(owned.ClothesId);
        if (!item)
            continue;
        _userClothesService->SetOwned(item);
        if (owned.IsWorn)
            _userClothesService->SetDirty(*item);
    }

    for (int id : Required(reply.OwnedTattooIds, "OwnedTattooIds"))
        if (auto tattoo = GetTattooModelById(id))
            _userTattoosService->SetOwned(std::move(tattoo));

    // Collected first because they are handed over by unlock level and not in reply order. The
    // sort is stable: levels 5, 2, 5 become 2, then the two 5s in the order they came.
    std::vector<std::shared_ptr<const MakeupModel>> makeUps;
    for (int id : Required(reply.OwnedMakeupIds, "OwnedMakeupIds"))
        if (auto makeUp = GetMakeUpById(id))
            makeUps.push_back(std::move(makeUp));
    std::stable_sort(makeUps.begin(), makeUps.end(),
                     [](const auto& a, const auto& b) { return a->UnlocksAtLevel < b->UnlocksAtLevel; });
    for (auto& makeUp : makeUps)
        _userMakeUpService->SetOwned(std::move(makeUp));

    // Hairs by group, groups in order of first appearance and hairs in list order.
    std::vector<std::pair<std::shared_ptr<const HairGroupModel>, std::vector<std::shared_ptr<const HairModel>>>> groups;
    for (int id : Required(reply.OwnedHairIds, "OwnedHairIds"))
    {
        // Found in the derived map, so RebuildDerivedSets must have run.
        auto hair = GetHairById(id);
        if (!hair)
            continue;
        auto at = std::find_if(groups.begin(), groups.end(),
                               [&](const auto& entry) { return entry.first->Id == hair->HairGroupId; });
        // A group is looked up when its first hair appears; later hairs of the same group join
        // that entry. Hair 11 of group 2, 12 of group 1 and 13 of group 2 give group 2 with 11 and
        // 13, then group 1 with 12.
        if (at == groups.end())
        {
            auto group = GetHairGroupModelById(hair->HairGroupId);
            if (!group)
                throw Platform::InvalidOperationException("The owned hair " + KeyText(hair->Id) +
                                                          " names the hair group " + KeyText(hair->HairGroupId) +
                                                          ", which the catalogue lacks.");
            groups.emplace_back(std::move(group), std::vector<std::shared_ptr<const HairModel>>());
            // Adding to the vector may move its contents, so the iterator from the search is no
            // longer valid and is set to the new last entry.
            at = groups.end() - 1;
        }
        at->second.push_back(std::move(hair));
    }
    // Only the groups are sorted; the hairs inside a group keep the order of the reply, and groups
    // of equal level keep their first appearance.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b)
                     { return a.first->UnlocksAtLevel < b.first->UnlocksAtLevel; });
    for (auto& [group, hairs] : groups)
    {
        // The group is handed over before its hairs, so the service knows it when they arrive.
        _userHairService->SetOwned(group);
        for (auto& hair : hairs)
            _userHairService->SetOwned(std::move(hair));
    }
}

// Runs from the language subscription, which has already ruled out a null reply. It merges the
// lists this reply brings without a checksum check; clothes, brands and levels are not taken from
// it. A missing list or a repeated id throws, as at start-up.
void CacheService::UpdateCachedModels(const std::shared_ptr<const UpdateLanguageResponse>& response)
{
    const UpdateLanguageResponse& reply = *response;
    constexpr const char* From = "language reply";
    _skinTonesData->MergeData(ToMap(response, reply.SkinTones, "SkinTones", From));
    // Needed again here, because the merge above may have put back tones that were removed at
    // start-up.
    RemoveSkinToneWithoutBody();
    _categoriesData->MergeData(ToMap(response, reply.Categories, "Categories", From));
    _collectionsData->MergeData(ToMap(response, reply.Collections, "Collections", From));
    _colorsData->MergeData(ToMap(response, reply.Colors, "Colors", From));
    _stylesData->MergeData(ToMap(response, reply.Styles, "Styles", From));
    _makeupsData->MergeData(ToMap(response, reply.Makeups, "Makeups", From));
    _hairGroupsData->MergeData(ToMap(response, reply.HairGroups, "HairGroups", From));
    _stickersData->MergeData(ToMap(response, reply.Stickers, "Stickers", From));
    _tattooCollectionsData->MergeData(ToMap(response, reply.TattooCollections, "TattooCollections", From));
    _cachedTattooLocations =
        std::make_shared<CatalogueMap<int, TattooLocationModel>>(ToMap(response, reply.TattooLocations, "TattooLocations", From));
}

// Like the other lookups by id below, gives null for an unknown id, so callers must test the
// result. The returned pointer keeps its record alive even if the set changes later.
std::shared_ptr<const CategoryModel> CacheService::GetCategoryById(int id) const
{
    return Find(_categoriesData->Cache(), id);
}

// Reads a derived map, so it finds nothing before the first Initialize has got as far as building
// it.
std::shared_ptr<const SubCategoryModel> CacheService::GetSubCategoryById(int id) const
{
    return Find(_cachedSubCategories, id);
}

std::shared_ptr<const ColorModel> CacheService::GetColorById(int id) const
{
    return Find(_colorsData->Cache(), id);
}

std::shared_ptr<const BrandModel> CacheService::GetBrandById(int id) const
{
    return Find(_cachedBrands, id);
}

std::shared_ptr<const ShortClothesModel> CacheService::GetClothesById(int id) const
{
    return Find(_clothesData->Cache(), id);
}

std::shared_ptr<const StyleModel> CacheService::GetStyleById(int id) const
{
    return Find(_stylesData->Cache(), id);
}

std::shared_ptr<const HairModel> CacheService::GetHairById(int id) const
{
    return Find(_cachedHairs, id);
}

std::shared_ptr<const MakeupModel> CacheService::GetMakeUpById(int id) const
{
    return Find(_makeupsData->Cache(), id);
}

std::shared_ptr<const StickerModel> CacheService::GetStickerById(int id) const
{
    return Find(_stickersData->Cache(), id);
}

std::shared_ptr<const HairGroupModel> CacheService::GetHairGroupModelById(int id) const
{
    return Find(_hairGroupsData->Cache(), id);
}

std::shared_ptr<const TattooModel> CacheService::GetTattooModelById(int id) const
{
    return Find(_cachedTattoos, id);
}

// Goes in two steps, from the tattoo to its collection's id and from there to the record. With
// tattoo 31 in collection 7, the id 31 gives collection 7.
std::shared_ptr<const TattooCollectionModel> CacheService::GetTattooCollectionForTattooId(int id) const
{
    // A tattoo of no collection has none (not the collection whose id happens to be 0).
    const int* collectionId = _tattooCollectionMap->TryGetValue(id);
    if (collectionId == nullptr)
        return nullptr;
    // The record is read from the stored set at the call, so the result can still be null if the
    // set no longer has that collection.
    return Find(_tattooCollectionsData->Cache(), *collectionId);
}

std::shared_ptr<const TattooLocationModel> CacheService::GetTattooLocationById(int id) const
{
    return Find(_cachedTattooLocations, id);
}

// Returns a list of its own, so the caller may sort or keep it without touching the set. Tones
// without a body are already gone from it.
std::vector<std::shared_ptr<const SkinToneResponse>> CacheService::Skins() const
{
    const CatalogueValues<SkinTone, SkinToneResponse> tones(_skinTonesData->Cache());
    return std::vector<std::shared_ptr<const SkinToneResponse>>(tones.begin(), tones.end());
}

// Looked up by the tone itself; a tone that was removed for want of a body gives null.
std::shared_ptr<const SkinToneResponse> CacheService::GetSkin(SkinTone skinTone) const
{
    return Find(_skinTonesData->Cache(), skinTone);
}

// Stops following the language for good: the flag set in Initialize stays on, so a later call does
// not subscribe again. The catalogue itself stays readable.
void CacheService::Dispose()
{
    _languageSubscription.Dispose();
    // Leaves an empty subscription behind, so the destructor's call has no handler left to remove.
    _languageSubscription = {};
}

} // namespace Drapo::ApplicationLayer::Cache
