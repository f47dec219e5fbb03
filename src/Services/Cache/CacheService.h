#pragma once

// The item catalogue (ICacheService, ISkinService): thirteen sets filled once per boot from the
// start-up reply, eleven of them kept on the device (CatalogueSets.h), seven of those verified
// against the reply's checksums, and four sets derived from them (sub-categories, hairs, tattoos,
// and which collection lists each tattoo).
//
// Records are shared by reference. The reply's records are not copied: each is handed out as a
// pointer that shares the reply (or the download) it came in, so the reply lives as long as one
// of its records does. Derived records (a sub-category, a hair, a tattoo) share their parent.
//
// Order of events in `Initialize`: the five owned-item services are emptied; the sets are merged
// in the order of the reply's table (the skin tones then lose the tones without a body picture);
// with `validate`, the seven dated sets are checked (all seven started before any is awaited,
// their downloads overlapping); the derived sets are rebuilt; the owned items are seeded; the
// language changes are followed (once per service, however many times it initializes).
//
// Main thread only. A running initialization keeps the service alive until it ends.

#include "Api/Cache/ICacheService.h"
#include "Api/Cache/ICachedData.h"
#include "Api/Cache/ISkinService.h"
#include "Api/DressUp/IDressUpLocalizationService.h"
#include "Api/DressUp/IUserClothesService.h"
#include "Api/DressUp/SkinToneContainer.h"
#include "Api/Server/IServerInitialization.h"
#include "Api/User/IUserHairService.h"
#include "Api/User/IUserMakeUpService.h"
#include "Api/User/IUserStickersService.h"
#include "Api/User/IUserTattoosService.h"
#include "Drapo/Shared/Services/IHashValidator.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Disposable.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Drapo::ApplicationLayer::Cache
{

class CacheService final : public ICacheService,
                           public ISkinService,
                           public Platform::IDisposable,
                           public std::enable_shared_from_this<CacheService>
{
public:
    static constexpr const char* LogTag = "CacheService";
    // The records listed of each difference in the detail lines of a failed check.
    static constexpr int LogElementsLimit = 5;

    using Interfaces = Platform::DI::Interfaces<ICacheService, ISkinService, Platform::IDisposable>;
    using Inject = Platform::DI::Constructor<
        std::shared_ptr<::Drapo::DressUpServices::IUserClothesService>, std::shared_ptr<UserServices::IUserTattoosService>,
        std::shared_ptr<UserServices::IUserHairService>, std::shared_ptr<UserServices::IUserMakeUpService>,
        std::shared_ptr<UserServices::IUserStickersService>, std::shared_ptr<ICategoriesData>,
        std::shared_ptr<IClothesData>, std::shared_ptr<ICollectionsData>, std::shared_ptr<IColorsData>,
        std::shared_ptr<IHairGroupsData>, std::shared_ptr<ILevelsData>, std::shared_ptr<IMakeupsData>,
        std::shared_ptr<ISkinTonesData>, std::shared_ptr<IStickersData>, std::shared_ptr<IStylesData>,
        std::shared_ptr<ITattooCollectionsData>, std::shared_ptr<DressUpServices::IDressUpLocalizationService>,
        std::shared_ptr<Shared::Services::IHashValidator>, std::shared_ptr<Shared::IServerInitialization>,
        std::shared_ptr<Platform::ILogger>, std::shared_ptr<DressUpServices::SkinToneContainer>>;

    CacheService(std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> userClothesService,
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
                 std::shared_ptr<DressUpServices::SkinToneContainer> skinToneContainer);
    ~CacheService() override;

    // ICacheService
    Values<Shared::Models::Dressup::Bidirectional::CategoryModel> Categories() const override;
    Values<Shared::Models::Dressup::Bidirectional::TattooCollectionModel> TattooCollections() const override;
    Values<Shared::Models::Dressup::Bidirectional::TattooLocationModel> TattooLocations() const override;
    Values<Shared::Models::Dressup::Bidirectional::HairGroupModel> HairGroups() const override;
    Values<Shared::Models::Dressup::Bidirectional::MakeupModel> MakeUps() const override;
    Values<Shared::Models::Dressup::Bidirectional::StickerModel> Stickers() const override;
    Values<Shared::Models::Dressup::Bidirectional::TattooModel> TattooModels() const override;
    std::shared_ptr<const ClothesMap> Clothes() const override;
    FullSyncModel PreInitializeCache() override;
    Platform::Task<> Initialize(std::shared_ptr<const Shared::Models::Users::Responses::InitializationResponse> response,
                                bool validate) override;
    std::shared_ptr<const Shared::Models::Dressup::Bidirectional::CategoryModel> GetCategoryById(int id) const override;
    std::shared_ptr<const Shared::Models::Dressup::Bidirectional::SubCategoryModel>
    GetSubCategoryById(int id) const override;
    std::shared_ptr<const Shared::Models::Dressup::Bidirectional::ColorModel> GetColorById(int id) const override;
    std::shared_ptr<const Shared::Models::Dressup::Bidirectional::BrandModel> GetBrandById(int id) const override;
    std::shared_ptr<const Shared::Models::Dressup::Bidirectional::ShortClothesModel>
    GetClothesById(int id) const override;
    std::shared_ptr<const Shared::Models::Dressup::Bidirectional::StyleModel> GetStyleById(int id) const override;
    std::shared_ptr<const Shared::Models::Dressup::Bidirectional::HairModel> GetHairById(int id) const override;
    std::shared_ptr<const Shared::Models::Dressup::Bidirectional::MakeupModel> GetMakeUpById(int id) const override;
    std::shared_ptr<const Shared::Models::Dressup::Bidirectional::StickerModel> GetStickerById(int id) const override;
    std::shared_ptr<const Shared::Models::Dressup::Bidirectional::HairGroupModel>
    GetHairGroupModelById(int id) const override;
    std::shared_ptr<const Shared::Models::Dressup::Bidirectional::TattooModel> GetTattooModelById(int id) const override;
    std::shared_ptr<const Shared::Models::Dressup::Bidirectional::TattooCollectionModel>
    GetTattooCollectionForTattooId(int id) const override;
    std::shared_ptr<const Shared::Models::Dressup::Bidirectional::TattooLocationModel>
    GetTattooLocationById(int id) const override;

    // ISkinService
    std::vector<std::shared_ptr<const Shared::Models::Dressup::Bidirectional::SkinToneResponse>> Skins() const override;
    std::shared_ptr<const Shared::Models::Dressup::Bidirectional::SkinToneResponse>
    GetSkin(Shared::Models::Dressup::Bidirectional::SkinTone skinTone) const override;

    // Stops following language changes.
    void Dispose() override;

private:
    // A whole set as a download gives it: the records (sharing the reply) and the server's hash.
    template <typename T>
    struct Downloaded
    {
        std::string Hash;
        std::vector<std::shared_ptr<const T>> Items;
    };

    template <typename TKey, typename TItem>
    Platform::Task<> ValidateCache(ICachedDictionary<TKey, TItem>& cache,
                                   std::function<Platform::Task<Downloaded<TItem>>()> download,
                                   std::function<void(const std::vector<std::shared_ptr<const TItem>>&)> setOperation,
                                   std::optional<std::string> hash, std::string name);
    template <typename TKey, typename TItem>
    void LogHashComparisonWarning(const std::string& name, const CatalogueMap<TKey, TItem>& records,
                                  const std::string& expectedHash) const;

    Platform::Task<Downloaded<Shared::Models::Dressup::Bidirectional::ShortClothesModel>> DownloadAllClothes();
    template <typename T>
    static Platform::Task<Downloaded<T>> DownloadHashed(Platform::Task<Shared::Models::HashedCollection<T>> call);

    void SetClothes(const std::vector<std::shared_ptr<const Shared::Models::Dressup::Bidirectional::ShortClothesModel>>& items);
    void SetCollections(const std::vector<std::shared_ptr<const Shared::Models::Dressup::Bidirectional::CollectionModel>>& items);
    void SetColors(const std::vector<std::shared_ptr<const Shared::Models::Dressup::Bidirectional::ColorModel>>& items);
    void SetHairGroups(const std::vector<std::shared_ptr<const Shared::Models::Dressup::Bidirectional::HairGroupModel>>& items);
    void SetMakeUps(const std::vector<std::shared_ptr<const Shared::Models::Dressup::Bidirectional::MakeupModel>>& items);
    void SetStickers(const std::vector<std::shared_ptr<const Shared::Models::Dressup::Bidirectional::StickerModel>>& items);
    void SetStyles(const std::vector<std::shared_ptr<const Shared::Models::Dressup::Bidirectional::StyleModel>>& items);

    void RemoveSkinToneWithoutBody();
    void RebuildDerivedSets();
    void SeedOwnedItems(const Shared::Models::Users::Responses::InitializationResponse& response);
    void UpdateCachedModels(const std::shared_ptr<const Shared::Models::Users::Responses::UpdateLanguageResponse>& response);

    std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> _userClothesService;
    std::shared_ptr<UserServices::IUserTattoosService> _userTattoosService;
    std::shared_ptr<UserServices::IUserHairService> _userHairService;
    std::shared_ptr<UserServices::IUserMakeUpService> _userMakeUpService;
    std::shared_ptr<UserServices::IUserStickersService> _userStickersService;
    std::shared_ptr<ICategoriesData> _categoriesData;
    std::shared_ptr<IClothesData> _clothesData;
    std::shared_ptr<ICollectionsData> _collectionsData;
    std::shared_ptr<IColorsData> _colorsData;
    std::shared_ptr<IHairGroupsData> _hairGroupsData;
    std::shared_ptr<ILevelsData> _levelsData;
    std::shared_ptr<IMakeupsData> _makeupsData;
    std::shared_ptr<ISkinTonesData> _skinTonesData;
    std::shared_ptr<IStickersData> _stickersData;
    std::shared_ptr<IStylesData> _stylesData;
    std::shared_ptr<ITattooCollectionsData> _tattooCollectionsData;
    std::shared_ptr<DressUpServices::IDressUpLocalizationService> _dressUpLocalizationService;
    std::shared_ptr<Shared::Services::IHashValidator> _hashValidator;
    std::shared_ptr<Shared::IServerInitialization> _serverInitialization;
    std::shared_ptr<Platform::ILogger> _logger;

    std::shared_ptr<CatalogueMap<int, Shared::Models::Dressup::Bidirectional::SubCategoryModel>> _cachedSubCategories;
    std::shared_ptr<CatalogueMap<int, Shared::Models::Dressup::Bidirectional::TattooLocationModel>> _cachedTattooLocations;
    std::shared_ptr<CatalogueMap<int, Shared::Models::Dressup::Bidirectional::BrandModel>> _cachedBrands;
    std::shared_ptr<CatalogueMap<int, Shared::Models::Dressup::Bidirectional::HairModel>> _cachedHairs;
    std::shared_ptr<CatalogueMap<int, Shared::Models::Dressup::Bidirectional::TattooModel>> _cachedTattoos;
    std::shared_ptr<Platform::Text::OrderedMap<int, int>> _tattooCollectionMap;
    // The tones that have a body picture.
    std::set<Shared::Models::Dressup::Bidirectional::SkinTone> _skinDictionary;

    Platform::Rx::Disposable _languageSubscription;
    bool _followsLanguage = false;
};

} // namespace Drapo::ApplicationLayer::Cache
