// The catalogue without a server: what a start loads and sends, the sets merged from a reply with
// their records shared, the owned items seeded in their orders, skin tones without a body
// picture, the language change, and the replies that fail the start. Checks that need no
// download: a switch off, no hash, `validate` off.

#include "Cache/CatalogueTestSupport.h"
#include "Api/Initialization/IInitializeResponseListener.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/DI/DiContainer.h"
#include "Drapo/Shared/Services/Implementations/HashValidator.h"
#include "Services/Cache/CacheInstaller.h"
#include "Services/Cache/ChallengesMetaDataService.h"
#include "Services/Cache/ClothesMetadataService.h"
#include "Services/Cache/LooksMetadataService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace CatalogueTests;
using namespace Drapo::ApplicationLayer::Cache;
using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using Drapo::Shared::Models::Users::Bidirectional::HashDateModel;
using Drapo::Shared::Models::Users::Responses::InitializationResponse;
using Drapo::Shared::Models::Users::Responses::UpdateLanguageResponse;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace
{

// Generated on first use and then shared as a constant by all tests, since they need the same
// data. The 20 is the number of clothes that the size checks below expect; tests change the
// replies made from it, not the catalogue itself.
const DevServer::CatalogueFixtures& Catalogue()
{
    static const DevServer::CatalogueFixtures catalogue = DevServer::CatalogueFixtures::Generate(20);
    return catalogue;
}

// The same reply with every checksum wrong.
std::shared_ptr<InitializationResponse> WithWrongHashes(std::shared_ptr<InitializationResponse> reply)
{
    const std::string wrong(64, '0');
    // The clothes checksum lives on the reply itself, while the other six sit in the
    // synchronization data, so both places have to be spoiled to cover all seven checked sets.
    reply->AllClothesHash = wrong;
    auto& sync = reply->SynchronizationData.Edit();
    // Iterating over addresses lets the loop overwrite the entries in place. The date is left
    // empty, so the hash is all a start has to compare.
    for (auto* entry : {&sync.Collections, &sync.Colors, &sync.Styles, &sync.Makeups, &sync.HairGroups, &sync.Stickers})
        *entry = HashDateModel(std::nullopt, wrong);
    return reply;
}

// Looks for a fragment anywhere in a line, which suits proving that a phrase is absent. The
// Contains matcher used elsewhere compares whole lines.
bool AnyLineHas(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Counts the merges of the category set it stands for.
class CountingCategories final : public ICategoriesData
{
    using Map = CatalogueMap<int, CategoryModel>;

public:
    // Forwards to the real set, so loading, saving and lookups behave as usual and the count is
    // the one addition.
    explicit CountingCategories(std::shared_ptr<ICategoriesData> inner) : _inner(std::move(inner)) {}
    std::optional<Platform::DateTimeOffset> SaveTime() const override { return _inner->SaveTime(); }
    const std::shared_ptr<Map>& Cache() const override { return _inner->Cache(); }
    bool SavingActive() const override { return _inner->SavingActive(); }
    void InitializeCache() override { _inner->InitializeCache(); }
    void MergeData(const Map& newCache) override
    {
        // Counted before forwarding, so a merge that throws is counted as well.
        ++merges;
        _inner->MergeData(newCache);
    }
    void ClearData() override { _inner->ClearData(); }

    int merges = 0;

private:
    std::shared_ptr<ICategoriesData> _inner;
};

using CatalogueCacheTest = CatalogueTest;

// The first start fills the storage with the switches as the test setup left them. A new catalogue
// is then made with all of them off, and its preparation step alone must remove what was stored.
TEST_F(CatalogueCacheTest, WithEverySwitchOffAStartDeletesEveryKeySendsNoDateAndDownloadsNothing)
{
    cache->PreInitializeCache();
    Run(cache->Initialize(ReplyOf(Catalogue()), false));
    // Without a stored set to begin with, the missing keys below would prove nothing.
    ASSERT_TRUE(storage->LoadString("LastSavedClothes"));

    savingConfigs->UpdateModel(AllSwitches(false));
    cache = MakeCache();
    const FullSyncModel sync = cache->PreInitializeCache();
    for (const char* set : {"Categories", "Clothes", "Collections", "Colors", "HairGroups", "Levels", "Makeups",
                            "SkinTones", "Stickers", "Styles", "TattooCollections"})
    {
        // Each of the eleven sets has two keys, for example "LastSavedColors" for the content and
        // "LastSavedColorsDate" for its time; both must go, or a later start could send a date for
        // content it no longer has.
        EXPECT_FALSE(storage->LoadString(std::string("LastSaved") + set)) << set;
        EXPECT_FALSE(storage->LoadString(std::string("LastSaved") + set + "Date")) << set;
    }
    EXPECT_EQ(sync.ClothesSyncModel, HashDateModel(std::nullopt, std::nullopt));
    for (const auto* entry : {&sync.SynchronizationDataModel.Collections, &sync.SynchronizationDataModel.Colors,
                              &sync.SynchronizationDataModel.Styles, &sync.SynchronizationDataModel.Makeups,
                              &sync.SynchronizationDataModel.HairGroups, &sync.SynchronizationDataModel.Stickers})
        EXPECT_EQ(*entry, HashDateModel(std::nullopt, std::nullopt));

    // Wrong checksums with validation on would otherwise be grounds for a download. Here the
    // switched-off saving must take precedence, leaving one "Saving disabled" line for each of the
    // seven checked sets.
    Run(cache->Initialize(WithWrongHashes(ReplyOf(Catalogue())), true));
    EXPECT_THAT(noServer->calls, IsEmpty());
    const auto lines = CatalogueLines(log);
    for (const char* name : {"ShortClothesModel", "CollectionModel", "ColorModel", "HairGroupModel", "MakeupModel",
                             "StickerModel", "StyleModel"})
        EXPECT_THAT(lines, Contains(std::string("Saving disabled for ") + name));
    EXPECT_EQ(cache->Clothes()->size(), 20u) << "the merged sets are used as they are";
}

// Two starts over one storage: the first saves and validates, the second must find its sets again
// before any reply has come and report when they were saved.
TEST_F(CatalogueCacheTest, ANextStartLoadsTheStoredSetsAndSendsTheSevenSaveDates)
{
    cache->PreInitializeCache();
    Run(cache->Initialize(ReplyOf(Catalogue()), true));
    EXPECT_THAT(noServer->calls, IsEmpty()) << "the checksums match: nothing is downloaded";
    EXPECT_THAT(CatalogueLines(log), Contains("StyleModel| Cache Validation Success"));

    Restart();
    // Shows that the restart emptied the memory, so the 20 clothes found after the next call must
    // come from storage.
    EXPECT_TRUE(cache->Clothes()->empty());
    const FullSyncModel sync = cache->PreInitializeCache();
    EXPECT_EQ(cache->Clothes()->size(), 20u);
    EXPECT_EQ(cache->Categories().size(), 16u);
    // Hair is looked up through an index built from the hair groups. Loading the groups from
    // storage doesn't build it; that happens in Initialize.
    EXPECT_TRUE(cache->GetHairById(211) == nullptr) << "the derived sets wait for the start-up reply";
    // The stored date is the synchronized time of the first start, and the test leaves that clock
    // alone, so it can be compared exactly.
    const Platform::DateTimeOffset saved(timeSync->now);
    // Only the date is sent. The hash stays empty here, as the comparison is made on this side
    // once the reply brings the server's checksums.
    EXPECT_EQ(sync.ClothesSyncModel, HashDateModel(saved, std::nullopt));
    for (const auto* entry : {&sync.SynchronizationDataModel.Collections, &sync.SynchronizationDataModel.Colors,
                              &sync.SynchronizationDataModel.Styles, &sync.SynchronizationDataModel.Makeups,
                              &sync.SynchronizationDataModel.HairGroups, &sync.SynchronizationDataModel.Stickers})
        EXPECT_EQ(*entry, HashDateModel(saved, std::nullopt));
}

// The same wrong checksums as a failing comparison would need, but with the second argument false.
// Neither a success, a missing hash nor disabled saving may be logged, which shows the check was
// skipped rather than passed.
TEST_F(CatalogueCacheTest, WithoutValidationNothingIsComparedOrDownloaded)
{
    cache->PreInitializeCache();
    Run(cache->Initialize(WithWrongHashes(ReplyOf(Catalogue())), false));
    EXPECT_THAT(noServer->calls, IsEmpty());
    const auto lines = CatalogueLines(log);
    EXPECT_FALSE(AnyLineHas(lines, "Cache Validation") || AnyLineHas(lines, "No hash") ||
                 AnyLineHas(lines, "Saving disabled"));
    EXPECT_EQ(cache->Clothes()->size(), 20u);
}

// A missing entry, or one without a hash (none, empty, blanks), is a warning and no download.
TEST_F(CatalogueCacheTest, ASetWithoutAServerHashWarnsAndDownloadsNothing)
{
    // Starts from wrong checksums and then replaces all seven entries: five with some form of "no
    // hash", two with the right one.
    auto reply = WithWrongHashes(ReplyOf(Catalogue()));
    reply->AllClothesHash.reset();
    auto& sync = reply->SynchronizationData.Edit();
    sync.Collections.reset();
    sync.Colors = HashDateModel(std::nullopt, std::nullopt);
    sync.Styles = HashDateModel(std::nullopt, "");
    sync.Makeups = HashDateModel(std::nullopt, " \t ");
    // The hair groups and stickers get their true hashes, which shows that sets without a hash
    // don't stop the others from being validated.
    sync.HairGroups = HashDateModel(std::nullopt, Catalogue().HairGroups.Hash.ToOptional());
    sync.Stickers = HashDateModel(std::nullopt, Catalogue().Stickers.Hash.ToOptional());
    cache->PreInitializeCache();
    Run(cache->Initialize(reply, true));
    EXPECT_THAT(noServer->calls, IsEmpty());
    const auto lines = CatalogueLines(log);
    for (const char* name : {"ShortClothesModel", "CollectionModel", "ColorModel", "StyleModel", "MakeupModel"})
        EXPECT_THAT(lines, Contains(std::string("No hash for ") + name + " from server"));
    EXPECT_THAT(lines, Contains("HairGroupModel| Cache Validation Success"));
}

TEST_F(CatalogueCacheTest, TheRepliesRecordsAreSharedAndAnUnknownIdAnswersNone)
{
    const auto reply = ReplyOf(Catalogue());
    cache->PreInitializeCache();
    Run(cache->Initialize(reply, false));
    // Compares addresses, not contents: the lookup must hand out the record inside the reply. The
    // indexes below follow the ids, so hair 212 is the second hair of the first group and tattoo
    // 913 the third of the first collection.
    EXPECT_EQ(cache->GetClothesById(reply->Clothes[3].Id).get(), &reply->Clothes[3]);
    EXPECT_EQ(cache->GetHairById(212).get(), &reply->HairGroups[0].HairModels[1]);
    EXPECT_EQ(cache->GetSubCategoryById(32).get(), &reply->Categories[2].SubCategories[1]);
    EXPECT_EQ(cache->GetTattooModelById(913).get(), &reply->TattooCollections[0].Tattoos[2]);
    EXPECT_EQ(cache->GetTattooCollectionForTattooId(913)->Id, 1);
    EXPECT_EQ(cache->GetBrandById(2)->Id, 2);
    EXPECT_EQ(cache->GetTattooLocationById(3)->Id, 3);
    EXPECT_EQ(cache->GetColorById(4)->Id, 4);
    EXPECT_EQ(cache->GetStyleById(5)->Id, 5);
    EXPECT_EQ(cache->GetCategoryById(6)->Id, 6);
    EXPECT_EQ(cache->GetHairGroupModelById(22)->Id, 22);
    EXPECT_EQ(cache->GetMakeUpById(303)->Id, 303);
    EXPECT_EQ(cache->GetStickerById(705)->Id, 705);
    EXPECT_EQ(cache->TattooModels().size(), 12u);
    // Zero and a negative number are tried as well as a large one, so an id that looks like a
    // default value must also answer none.
    for (int unknown : {0, -1, 999999})
    {
        EXPECT_EQ(cache->GetClothesById(unknown), nullptr);
        EXPECT_EQ(cache->GetHairById(unknown), nullptr);
        EXPECT_EQ(cache->GetTattooModelById(unknown), nullptr);
        EXPECT_EQ(cache->GetTattooCollectionForTattooId(unknown), nullptr);
        EXPECT_EQ(cache->GetSubCategoryById(unknown), nullptr);
    }
}

// A tattoo of no collection has none, also beside a collection whose id is 0.
TEST_F(CatalogueCacheTest, AnUnknownTattooHasNoCollectionEvenBesideACollectionNumberedZero)
{
    auto reply = ReplyOf(Catalogue());
    TattooCollectionModel zero;
    zero.Id = 0;
    // A lookup that fell back to a collection id of 0 for an unknown tattoo would now find this
    // collection, where before it would have found nothing by luck.
    reply->TattooCollections.Edit().push_back(zero);
    cache->PreInitializeCache();
    Run(cache->Initialize(reply, false));
    EXPECT_EQ(cache->GetTattooCollectionForTattooId(4242), nullptr);
    // A tattoo that does belong somewhere is still found: 924 is in collection 2.
    EXPECT_EQ(cache->GetTattooCollectionForTattooId(924)->Id, 2);
}

// Each owned list mixes known ids with one the catalogue lacks. The unknown ones must be skipped
// without failing the start, and what remains must reach the user services in a fixed order.
TEST_F(CatalogueCacheTest, TheOwnedItemsAreSeededInTheirOrders)
{
    auto reply = ReplyOf(Catalogue());
    const int known = reply->Clothes[0].Id;
    const int worn = reply->Clothes[1].Id;
    // The second value of each pair becomes the item's dirty mark: false for the first known item,
    // true for the other. The unknown 999999 gets neither ownership nor a mark.
    reply->OwnedClothesIds = {{999999, true}, {known, false}, {worn, true}};
    reply->OwnedStickerIds = {{701, 2}, {12345, 1}};
    reply->OwnedTattooIds = {4242, 912};
    // Make-ups unlock at levels 306: 2, 303: 1, 301: 0, 304: 1.
    reply->OwnedMakeupIds = {306, 303, 301, 999, 304};
    // Hair groups 24 (level 2), 23 (level 1) and 21 (level 0), in order of first appearance.
    reply->OwnedHairIds = {242, 231, 212, 9999, 233, 241};
    cache->PreInitializeCache();
    Run(cache->Initialize(reply, false));

    // The owned clothes come out by ascending id. The test doesn't know which of the two generated
    // ids is smaller, hence min and max.
    EXPECT_THAT(clothes->Owned(), ElementsAre(std::min(known, worn), std::max(known, worn)));
    EXPECT_FALSE(clothes->ItemDirty(known));
    EXPECT_TRUE(clothes->ItemDirty(worn));
    EXPECT_FALSE(clothes->ItemDirty(999999));
    EXPECT_EQ(stickers->TryGetOwnedCount(701), 2);
    EXPECT_FALSE(stickers->TryGetOwnedCount(12345));
    EXPECT_TRUE(tattoos->ItemOwned(*cache->GetTattooModelById(912)));
    EXPECT_FALSE(tattoos->ItemOwned(*cache->GetTattooModelById(911)));
    // Make-ups are sorted by level: 301 (0), then 303 and 304 (both 1, in reply order), then 306
    // (2). Hair groups go by level as 21, 23, 24, each group announced before its hairs, and hairs
    // keep the reply's order within a group, so 242 precedes 241. The unknown 999 and 9999 are
    // gone.
    EXPECT_THAT(*ownedCalls, ElementsAre("makeup 301", "makeup 303", "makeup 304", "makeup 306", "group 21", "hair 212",
                                         "group 23", "hair 231", "hair 233", "group 24", "hair 242", "hair 241"));

    // A next start seeds from its own reply only.
    reply->OwnedClothesIds.Edit().clear();
    // The same catalogue is started again with an empty list. An owned set that were added to
    // rather than replaced would still hold the two items.
    Run(cache->Initialize(reply, false));
    EXPECT_THAT(clothes->Owned(), IsEmpty());
}

// The filter works on the set in memory and must not touch what is saved, so the stored text still
// names the dropped tone.
TEST_F(CatalogueCacheTest, AToneWithoutABodyPictureIsDroppedFromTheSetButNotFromItsStoredCopy)
{
    cache->PreInitializeCache();
    Run(cache->Initialize(ReplyOf(Catalogue()), false));
    EXPECT_EQ(cache->GetSkin(SkinTone::Ebony), nullptr);
    EXPECT_EQ(cache->GetSkin(SkinTone::Fair)->Id, SkinTone::Fair);
    std::vector<SkinTone> tones;
    for (const auto& tone : cache->Skins())
        tones.push_back(tone->Id);
    // The remaining eight tones keep their order; dropping one must not reshuffle the rest.
    EXPECT_THAT(tones, ElementsAre(SkinTone::Fair, SkinTone::Medium, SkinTone::Tan, SkinTone::Olive, SkinTone::Dark,
                                   SkinTone::Espresso, SkinTone::Vitiligo, SkinTone::Porcelain));
    EXPECT_THAT(storage->LoadString("LastSavedSkinTones").value_or(""), HasSubstr("\"Ebony\""));
}

TEST_F(CatalogueCacheTest, ALanguageChangeReReadsItsSetsOnceWhileClothesLevelsAndBrandsStay)
{
    auto categories = std::make_shared<CountingCategories>(sets.categories);
    // The catalogue from the test setup has to let go first. Left following the language service,
    // it would merge into the same sets and spoil the count.
    cache->Dispose();
    cache = MakeCache(nullptr, categories);
    const auto reply = ReplyOf(Catalogue());
    cache->PreInitializeCache();
    Run(cache->Initialize(reply, false));
    // The second start is deliberate: a catalogue that subscribed to the language service on each
    // start would merge twice on one change.
    Run(cache->Initialize(reply, false));
    // These pointers are kept to compare identity later: equal content in a new record would not
    // be enough to show that a set was left alone.
    const auto clothesBefore = cache->GetClothesById(reply->Clothes[0].Id);
    const auto brandBefore = cache->GetBrandById(1);
    const auto levelsBefore = sets.levels->Cache()->At(1);
    const auto hairBefore = cache->GetHairById(211);

    // Carries the lists that depend on language, taken from the reply with a few names changed.
    // Clothes, levels and brands are not filled in here, which is why their records must stay the
    // same.
    auto update = std::make_shared<UpdateLanguageResponse>();
    update->Categories = reply->Categories;
    update->Categories.Edit()[0].Name = "Dresses";
    update->Collections = reply->Collections;
    update->Colors = reply->Colors;
    update->Colors.Edit()[0].Name = "Black";
    update->Styles = reply->Styles;
    update->Styles.Edit()[1].Name = "Chic (en)";
    update->Makeups = reply->Makeups;
    update->HairGroups = reply->HairGroups;
    update->HairGroups.Edit()[0].Name = "Waves";
    update->Stickers = reply->Stickers;
    update->SkinTones = reply->SkinTones;
    update->TattooCollections = reply->TattooCollections;
    // A single location where the reply had more; finding exactly one afterwards shows that the
    // old list was replaced, not extended.
    update->TattooLocations = {TattooLocationModel{1, "Arm", {}}};
    // Read after both starts, because a start merges the categories as well and the check is about
    // the language change alone.
    const int mergesBefore = categories->merges;
    // The change takes effect within this call; the checks below follow without running a task.
    localization->SetResponse(update);

    EXPECT_EQ(categories->merges, mergesBefore + 1) << "one language change merges once, whatever the starts";
    EXPECT_EQ(cache->GetCategoryById(1)->Name.Get(), "Dresses");
    EXPECT_EQ(cache->GetColorById(1)->Name.Get(), "Black");
    EXPECT_EQ(cache->GetStyleById(2)->Name.Get(), "Chic (en)");
    EXPECT_EQ(cache->GetHairGroupModelById(21)->Name.Get(), "Waves");
    EXPECT_EQ(cache->TattooLocations().size(), 1u);
    EXPECT_EQ(cache->GetTattooLocationById(1)->Name.Get(), "Arm");
    // The update brings the skin tones again, so the filter for a missing body picture has to be
    // applied on this path too.
    EXPECT_EQ(cache->GetSkin(SkinTone::Ebony), nullptr);
    EXPECT_EQ(cache->GetClothesById(reply->Clothes[0].Id), clothesBefore);
    EXPECT_EQ(cache->GetBrandById(1), brandBefore);
    EXPECT_EQ(sets.levels->Cache()->At(1), levelsBefore);
    // The hair groups were replaced and group 21 renamed, yet the hair by id is the same record as
    // before: a language change doesn't rebuild that index.
    EXPECT_EQ(cache->GetHairById(211), hairBefore) << "the derived sets keep what they were built from";
    // The renamed sets are also written to storage, so a next start would load the new language.
    EXPECT_THAT(storage->LoadString("LastSavedCategories").value_or(""), HasSubstr("\"Dresses\""));

    // After disposal the catalogue no longer follows.
    cache->Dispose();
    localization->SetResponse(update);
    EXPECT_EQ(categories->merges, mergesBefore + 1);
}

// A reply that lacks a list, holds an id twice or owns a hair of an unknown group fails the start;
// the sets filled before keep their new content.
TEST_F(CatalogueCacheTest, ARepliesFaultFailsTheStartAndTheSetsBeforeItKeepTheirContent)
{
    struct Row
    {
        const char* what;
        std::function<void(InitializationResponse&)> spoil;
        // Only the last row needs validation: the synchronization data is read when checksums are
        // compared, so its absence would pass unnoticed otherwise.
        bool validate;
        const char* message;
    };
    const Row rows[] = {
        {"no categories", [](InitializationResponse& r) { r.Categories = std::nullopt; }, false, "Categories"},
        {"a style twice", [](InitializationResponse& r) { r.Styles.Edit().push_back(r.Styles[0]); }, false, "id 1 twice"},
        {"no owned clothes", [](InitializationResponse& r) { r.OwnedClothesIds = std::nullopt; }, false, "OwnedClothesIds"},
        {"a hair of no group",
         [](InitializationResponse& r)
         {
             // Moves hair 211 to a group 77 that doesn't exist and makes the user own it. The
             // seeding of owned hair then looks for the group's level and can't find it.
             r.HairGroups.Edit()[0].HairModels.Edit()[0].HairGroupId = 77;
             r.OwnedHairIds = {211};
         },
         false, "77"},
        {"two groups list one hair",
         [](InitializationResponse& r) { r.HairGroups.Edit()[1].HairModels.Edit().push_back(r.HairGroups[0].HairModels[0]); },
         false, "211"},
        {"no synchronization data", [](InitializationResponse& r) { r.SynchronizationData = std::nullopt; }, true,
         "synchronization"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Starts every row with empty sets, so content left by the row before can't hide what this
        // reply filled in.
        Restart();
        cache->PreInitializeCache();
        auto reply = ReplyOf(Catalogue());
        row.spoil(*reply);
        const auto failure = FailureOf(cache->Initialize(reply, row.validate));
        // The exception must exist before it is visited for its message below.
        ASSERT_TRUE(failure);
        EXPECT_THAT(Platform::VisitException(failure, [](const std::exception& e) { return std::string(e.what()); }),
                    HasSubstr(row.message));
        // Holds even in the first row, where the categories are the missing list: the brands were
        // filled before the failure and are not rolled back.
        EXPECT_EQ(cache->GetBrandById(1)->Id, 1) << "the brands come first";
    }
}

// The installer binds the catalogue once under its three contracts, the metadata services as
// start-up listeners in their order, the switches as the remote key's consumer, and the sets.
TEST_F(CatalogueCacheTest, TheInstallerBindsTheCatalogueItsListenersSwitchesAndSets)
{
    // The container gets the collaborators that the catalogue takes from elsewhere, mostly the
    // fakes of the test setup, and the installer then adds its own bindings on top.
    Platform::DI::DiContainer container;
    container.Bind<Drapo::DressUpServices::IUserClothesService>().FromInstance(clothes);
    container.Bind<Drapo::ApplicationLayer::UserServices::IUserTattoosService>().FromInstance(tattoos);
    container.Bind<Drapo::ApplicationLayer::UserServices::IUserHairService>().FromInstance(hair);
    container.Bind<Drapo::ApplicationLayer::UserServices::IUserMakeUpService>().FromInstance(makeUp);
    container.Bind<Drapo::ApplicationLayer::UserServices::IUserStickersService>().FromInstance(stickers);
    container.Bind<Drapo::ApplicationLayer::DressUpServices::IDressUpLocalizationService>().FromInstance(localization);
    container.Bind<Drapo::Shared::Services::IHashValidator>().To<Drapo::Shared::Services::Implementations::HashValidator>().AsSingle();
    container.Bind<Drapo::Shared::IServerInitialization>().FromInstance(noServer);
    container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
    container.Bind<Drapo::ApplicationLayer::DressUpServices::SkinToneContainer>().FromInstance(skinTones);
    container.Bind<Framework::Storage::IApplicationStorage>().FromInstance(storage);
    container.Bind<Framework::Core::TimeSynchronizer::ITimeSync>().FromInstance(timeSync);
    container.Install<CacheInstaller>();

    auto catalogue = container.Resolve<ICacheService>();
    // Two contracts of one object may have different addresses as base classes, so both are cast
    // to the concrete type before the pointers are compared.
    EXPECT_EQ(dynamic_cast<CacheService*>(catalogue.get()),
              dynamic_cast<CacheService*>(container.Resolve<ISkinService>().get()));
    const auto listeners = container.ResolveAll<Drapo::ApplicationLayer::API::IInitializeResponseListener>();
    // Asserted rather than expected, because the three indexed accesses below need the elements to
    // be there.
    ASSERT_EQ(listeners.size(), 3u);
    EXPECT_TRUE(dynamic_cast<ClothesMetadataService*>(listeners[0].get()));
    EXPECT_TRUE(dynamic_cast<ChallengesMetaDataService*>(listeners[1].get()));
    EXPECT_TRUE(dynamic_cast<LooksMetadataService*>(listeners[2].get()));
    // Resolves the switches as the remote configuration would reach them, then checks through a
    // set that the new value arrived. Two separate instances would leave the set with the old
    // switches.
    auto consumer = container.Resolve<Drapo::Api::RemoteConfig::IRemoteConfig<CacheSavingModel>>();
    consumer->UpdateModel(AllSwitches(true));
    EXPECT_TRUE(container.Resolve<IClothesData>()->SavingActive()) << "the sets read the switches the consumer took";
    // Runs the resolved catalogue once, which touches its sets and storage and so shows that the
    // bindings work together.
    catalogue->PreInitializeCache();
    container.Dispose();
}

} // namespace
