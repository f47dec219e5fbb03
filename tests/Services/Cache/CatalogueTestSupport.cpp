/*
 * Builds the world a catalogue test runs in and tears it down again. The fixture first makes the
 * stored sets, then the owned-item services, and last the catalogue, because `MakeCache` reads
 * those members as they stand at the call. Storage, saving settings and clock outlive a `Restart`,
 * while the sets and the catalogue are replaced. The server-backed fixture swaps in the hub client
 * once it is connected and makes the catalogue a second time. The free functions turn generated
 * fixtures into a start-up reply and pick the catalogue's own lines out of a captured log.
 */
#include "Cache/CatalogueTestSupport.h"

#include "Drapo/Shared/Services/Implementations/HashValidator.h"
#include "OperationTable.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/WallClock.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Support/Fakes/Client/FakeSharedServiceLocator.h"

namespace CatalogueTests
{

using namespace Drapo::ApplicationLayer;
using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using Drapo::Shared::Models::Users::Bidirectional::HashDateModel;
using Drapo::Shared::Models::Users::Responses::InitializationResponse;

namespace
{

// The trailing space belongs to the tag, so cutting `Tag.size()` characters leaves the bare
// message: "CacheService: done" becomes "done".
constexpr std::string_view Tag = "CacheService: ";

} // namespace

// The switches are given by position, so the number of values here has to follow the fields of the
// model.
Cache::CacheSavingModel AllSwitches(bool on)
{
    return {on, on, on, on, on, on, on, on, on, on, on};
}

// Checksums travel in two places: the one for clothes in `AllClothesHash`, those of six other sets
// beside their dates in the synchronization data. Categories, levels and skin tones are copied
// without a checksum, as are the plain lists of brands and tattoos.
std::shared_ptr<InitializationResponse> ReplyOf(const DevServer::CatalogueFixtures& catalogue)
{
    auto reply = std::make_shared<InitializationResponse>();
    reply->Brands = catalogue.Brands;
    reply->Categories = catalogue.Categories.Items;
    reply->Collections = catalogue.Collections.Items;
    reply->Levels = catalogue.Levels.Items;
    reply->Colors = catalogue.Colors.Items;
    reply->Styles = catalogue.Styles.Items;
    reply->Makeups = catalogue.Makeups.Items;
    reply->HairGroups = catalogue.HairGroups.Items;
    reply->Stickers = catalogue.Stickers.Items;
    reply->SkinTones = catalogue.SkinTones.Items;
    reply->Clothes = catalogue.Clothes.Clothes;
    reply->TattooCollections = catalogue.TattooCollections;
    reply->TattooLocations = catalogue.TattooLocations;
    reply->AllClothesHash = catalogue.Clothes.Hash.ToOptional();
    // This has to be a reference: with a plain `auto` the six assignments below would fill a copy
    // and the reply would carry no dates.
    auto& sync = reply->SynchronizationData.Edit();
    sync.Collections = HashDateModel(catalogue.Dates.Collections, catalogue.Collections.Hash.ToOptional());
    sync.Colors = HashDateModel(catalogue.Dates.Colors, catalogue.Colors.Hash.ToOptional());
    sync.Styles = HashDateModel(catalogue.Dates.Styles, catalogue.Styles.Hash.ToOptional());
    sync.Makeups = HashDateModel(catalogue.Dates.Makeups, catalogue.Makeups.Hash.ToOptional());
    sync.HairGroups = HashDateModel(catalogue.Dates.HairGroups, catalogue.HairGroups.Hash.ToOptional());
    sync.Stickers = HashDateModel(catalogue.Dates.Stickers, catalogue.Stickers.Hash.ToOptional());
    return reply;
}

// Keeps the order of the log. `CatalogueLineTypes` filters by the same prefix, so entry i of both
// results describes the same line as long as nothing is logged between the two calls.
std::vector<std::string> CatalogueLines(const Support::LogCapture& log)
{
    std::vector<std::string> lines;
    for (const auto& line : log.Lines())
        if (line.text.starts_with(Tag))
            lines.push_back(line.text.substr(Tag.size()));
    return lines;
}

std::vector<Platform::LogType> CatalogueLineTypes(const Support::LogCapture& log)
{
    std::vector<Platform::LogType> types;
    for (const auto& line : log.Lines())
        if (line.text.starts_with(Tag))
            types.push_back(line.type);
    return types;
}

// `serverContract` still points at `noServer` here, so the catalogue made at the end refuses
// server calls. A derived fixture that wants another server must set the contract and call
// `MakeCache` again.
CatalogueTest::CatalogueTest()
{
    savingConfigs->UpdateModel(AllSwitches(true));
    MakeSets();
    profile->Construct(storage, std::make_shared<Support::RecordingCrashlyticsLogger>());
    // The same `selected` object goes to the environment, clothes, tattoos and hair, so they all
    // work from one chosen challenge.
    environment = std::make_shared<UserServices::ChallengeEnvironmentService>(selected);
    clothes = std::make_shared<Drapo::DressUpServices::UserClothesService>(selected, tutorial);
    tattoos = std::make_shared<UserServices::UserTattoosService>(selected);
    hair = std::make_shared<UserServices::UserHairService>(selected, profile);
    makeUp = std::make_shared<UserServices::UserMakeUpService>();
    stickers = std::make_shared<UserServices::UserStickersService>();
    skinTones = std::make_shared<DressUpServices::SkinToneContainer>();
    // A one-pixel texture is enough, since the rectangle covers it whole; each tone gets its own
    // sprite object, so tests can tell tones apart by pointer.
    for (SkinTone tone : {SkinTone::Fair, SkinTone::Medium, SkinTone::Tan, SkinTone::Olive, SkinTone::Dark,
                          SkinTone::Espresso, SkinTone::Vitiligo, SkinTone::Porcelain})
        skinTones->SkinDictionary[tone] = std::make_shared<const Platform::Engine::Sprite>(Platform::Engine::Sprite::Create(
            std::make_shared<Platform::Engine::Texture2D>(1, 1), Platform::Engine::Rect(0, 0, 1, 1),
            Platform::Engine::Vector2(0.5f, 0.5f)));
    cache = MakeCache();
}

// Only the members are replaced: a catalogue made earlier keeps the old sets until `MakeCache`
// builds a new one. Old and new sets share one storage, which is how stored data passes from one
// to the other.
void CatalogueTest::MakeSets()
{
    auto logger = Platform::DefaultLoggerShared();
    sets.categories = std::make_shared<Cache::CategoriesData>(savingConfigs, storage, timeSync, logger);
    sets.clothes = std::make_shared<Cache::ClothesData>(savingConfigs, storage, timeSync, logger);
    sets.collections = std::make_shared<Cache::CollectionsData>(savingConfigs, storage, timeSync, logger);
    sets.colors = std::make_shared<Cache::ColorsData>(savingConfigs, storage, timeSync, logger);
    sets.hairGroups = std::make_shared<Cache::HairGroupsData>(savingConfigs, storage, timeSync, logger);
    sets.levels = std::make_shared<Cache::LevelsData>(savingConfigs, storage, timeSync, logger);
    sets.makeups = std::make_shared<Cache::MakeupsData>(savingConfigs, storage, timeSync, logger);
    sets.skinTones = std::make_shared<Cache::SkinTonesData>(savingConfigs, storage, timeSync, logger);
    sets.stickers = std::make_shared<Cache::StickersData>(savingConfigs, storage, timeSync, logger);
    sets.styles = std::make_shared<Cache::StylesData>(savingConfigs, storage, timeSync, logger);
    sets.tattooCollections = std::make_shared<Cache::TattooCollectionsData>(savingConfigs, storage, timeSync, logger);

}

// The old catalogue is disposed before the new sets exist, and the sets come before `MakeCache`,
// which would otherwise pick up the old ones. Owned-item services and `ownedCalls` are kept, so
// calls recorded before the restart stay in the list unless the test clears it.
void CatalogueTest::Restart()
{
    cache->Dispose();
    MakeSets();
    cache = MakeCache();
}

CatalogueTest::~CatalogueTest()
{
    // A derived fixture may already have disposed and cleared the catalogue.
    if (cache)
        cache->Dispose();
    // The address formats are static, so without this they would reach the next test in the
    // process.
    API::UrlPathUtils::Reset();
}

// Does not touch `cache`: the fixture disposes only the catalogue held there, so a test that makes
// another one looks after it itself. Each call wraps the same hair and make-up services in new
// recorders, and all recorders append to the one `ownedCalls` list.
std::shared_ptr<Cache::CacheService> CatalogueTest::MakeCache(std::shared_ptr<Drapo::Shared::IServerInitialization> server,
                                                             std::shared_ptr<Cache::ICategoriesData> categories)
{
    return std::make_shared<Cache::CacheService>(
        clothes, tattoos, std::make_shared<RecordingHair>(hair, ownedCalls),
        std::make_shared<RecordingMakeUp>(makeUp, ownedCalls), stickers,
        categories ? std::move(categories) : sets.categories, sets.clothes,
        sets.collections, sets.colors, sets.hairGroups, sets.levels, sets.makeups, sets.skinTones, sets.stickers,
        sets.styles, sets.tattooCollections, localization,
        std::make_shared<Drapo::Shared::Services::Implementations::HashValidator>(),
        server ? std::move(server) : serverContract, Platform::DefaultLoggerShared(), skinTones);
}

void CatalogueTest::Run(const Platform::Task<>& task)
{
    Support::Await(loop, task);
}

// Hands the failure back as a value, so that a test can examine it.
std::exception_ptr CatalogueTest::FailureOf(const Platform::Task<>& task)
{
    // An ASSERT macro cannot be used in a function that returns a value, so a task that never
    // completes is reported here and the function still goes on.
    EXPECT_TRUE(Support::PumpUntil(loop, [&] { return task.IsCompleted(); }));
    return task.Exception();
}

// The base constructor has already made a catalogue over `noServer`. The contract must be set
// before `MakeCache` reads it, and as it stays set, a later `Restart` also talks to the local
// server.
DevServerCatalogueTest::DevServerCatalogueTest()
    : client(std::make_shared<Drapo::Client::HubrixClient>(
          Support::Fakes::FakeSharedServiceLocator::ForHubClients()))
{
    Support::Await(loop, client->Connect(server.BaseUrl()));
    serverContract = client;
    cache = MakeCache();
}

// Clearing `cache` keeps the base destructor from disposing it a second time. The server is a
// member and the loop belongs to the base, so both still exist while the last frames are pumped.
DevServerCatalogueTest::~DevServerCatalogueTest()
{
    cache->Dispose();
    cache.reset();
    client.reset();
    // The connection's close handshake ends while the loop still runs.
    Support::PumpFrames(loop, 2);
}

DevServer::OperationSwitches& DevServerCatalogueTest::Switches(const std::string& method)
{
    return server.Server().Operations().Switches(method);
}

// Entries follow the fixed list below, not the order of the calls: two calls of GetStyles and then
// one of GetColors give "GetColors=1", "GetStyles=2". Getters never called are left out, and the
// compressed and plain clothes calls are counted apart.
std::vector<std::string> DevServerCatalogueTest::GetterCalls()
{
    std::vector<std::string> calls;
    for (const char* method : {"GetCompressedAllClothes", "GetAllClothes", "GetClothesCategories", "GetSkinTones",
                               "GetCollections", "GetColors", "GetStyles", "GetMakeups", "GetHairGroups",
                               "GetStickers", "GetLevels"})
        if (int count = Switches(method).Calls(); count > 0)
            calls.push_back(std::string(method) + "=" + std::to_string(count));
    return calls;
}

} // namespace CatalogueTests
