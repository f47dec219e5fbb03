#pragma once

// What the catalogue's tests share: the eleven stored sets over the engine's stored settings in a
// private folder, the owned-item services of the player (hair and make-up behind recorders of the
// order they are given items), a clock, and the catalogue itself. Start-up replies are made from
// the local server's generated catalogue, so that their checksums are the server's; a
// `DevServerCatalogueTest` runs the catalogue against a real local server over the hub.

#include "Api/Server/IServerInitialization.h"
#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Api/Tutorial/ITutorialService.h"
#include "CatalogueFixtures.h"
#include "Drapo/Client/HubrixClient.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "OperationSwitches.h"
#include "Platform/Rx/Subject.h"
#include "Services/Cache/CacheSavingConfigs.h"
#include "Services/Cache/CacheService.h"
#include "Services/Cache/CatalogueSets.h"
#include "Services/DressUp/DressUpLocalizationService.h"
#include "Services/DressUp/UserClothesService.h"
#include "Services/User/ChallengeEnvironmentService.h"
#include "Services/User/SelectedChallengeService.h"
#include "Services/User/UserHairService.h"
#include "Services/User/UserMakeUpService.h"
#include "Services/User/UserProfile.h"
#include "Services/User/UserStickersService.h"
#include "Services/User/UserTattoosService.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Fakes/TimeSynchronizer/FakeTimeSync.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Support/Net/NetPump.h"
#include "Support/Net/TestDevServer.h"
#include "User/UserTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace CatalogueTests
{

// The order in which the catalogue hands items to the owned-item services, one line per call:
// "group 21", "hair 211", "makeup 301".
class RecordingHair final : public Drapo::ApplicationLayer::UserServices::IUserHairService
{
public:
    RecordingHair(std::shared_ptr<Drapo::ApplicationLayer::UserServices::IUserHairService> inner,
                  std::shared_ptr<std::vector<std::string>> calls)
        : _inner(std::move(inner)), _calls(std::move(calls))
    {
    }
    bool ItemOwned(const Drapo::Shared::Models::Dressup::Bidirectional::HairGroupModel& item) const override
    {
        return _inner->ItemOwned(item);
    }
    void SetOwned(std::shared_ptr<const Drapo::Shared::Models::Dressup::Bidirectional::HairGroupModel> item) override
    {
        _calls->push_back("group " + std::to_string(item->Id));
        _inner->SetOwned(std::move(item));
    }
    bool ItemOwned(const Drapo::Shared::Models::Dressup::Bidirectional::HairModel& item) const override
    {
        return _inner->ItemOwned(item);
    }
    void SetOwned(std::shared_ptr<const Drapo::Shared::Models::Dressup::Bidirectional::HairModel> item) override
    {
        _calls->push_back("hair " + std::to_string(item->Id));
        _inner->SetOwned(std::move(item));
    }
    void Reset() override { _inner->Reset(); }

private:
    std::shared_ptr<Drapo::ApplicationLayer::UserServices::IUserHairService> _inner;
    std::shared_ptr<std::vector<std::string>> _calls;
};

class RecordingMakeUp final : public Drapo::ApplicationLayer::UserServices::IUserMakeUpService
{
public:
    RecordingMakeUp(std::shared_ptr<Drapo::ApplicationLayer::UserServices::IUserMakeUpService> inner,
                    std::shared_ptr<std::vector<std::string>> calls)
        : _inner(std::move(inner)), _calls(std::move(calls))
    {
    }
    bool ItemOwned(const Drapo::Shared::Models::Dressup::Bidirectional::MakeupModel& item) const override
    {
        return _inner->ItemOwned(item);
    }
    void SetOwned(std::shared_ptr<const Drapo::Shared::Models::Dressup::Bidirectional::MakeupModel> item) override
    {
        _calls->push_back("makeup " + std::to_string(item->Id));
        _inner->SetOwned(std::move(item));
    }
    void Reset() override { _inner->Reset(); }

private:
    std::shared_ptr<Drapo::ApplicationLayer::UserServices::IUserMakeUpService> _inner;
    std::shared_ptr<std::vector<std::string>> _calls;
};

// A server contract that answers no call: the tests that must not reach the server.
class NoServer final : public Drapo::Shared::IServerInitialization
{
public:
    template <typename T>
    Platform::Task<T> Refuse(const char* name)
    {
        calls.push_back(name);
        return Platform::Task<T>::FromException(
            std::make_exception_ptr(Platform::InvalidOperationException(std::string("no server: ") + name)));
    }

    Platform::Task<Drapo::Shared::Models::Compressed<Drapo::Shared::Models::Users::Responses::InitializationResponse>>
    InitializeClient(std::optional<Drapo::Shared::Models::Users::Requests::InitializationRequest>) override
    {
        return Refuse<Drapo::Shared::Models::Compressed<Drapo::Shared::Models::Users::Responses::InitializationResponse>>(
            "InitializeClient");
    }
    Platform::Task<Drapo::Shared::Models::Compressed<Drapo::Shared::Models::Users::Responses::TutorialInitializationResponse>>
    InitializeTutorial(std::optional<Drapo::Shared::Models::Users::Requests::TutorialInitializationRequest>) override
    {
        return Refuse<Drapo::Shared::Models::Compressed<
            Drapo::Shared::Models::Users::Responses::TutorialInitializationResponse>>("InitializeTutorial");
    }
    Platform::Task<Drapo::Shared::Models::Users::Responses::UpdateLanguageResponse>
    UpdateLanguage(std::optional<Drapo::Shared::Models::Users::Requests::UpdateUserLanguageRequest>) override
    {
        return Refuse<Drapo::Shared::Models::Users::Responses::UpdateLanguageResponse>("UpdateLanguage");
    }
    Platform::Task<Drapo::Shared::Models::Looks::LooksMetadata> GetLooksMetadata() override
    {
        return Refuse<Drapo::Shared::Models::Looks::LooksMetadata>("GetLooksMetadata");
    }
    Platform::Task<Drapo::Shared::Models::Dressup::Bidirectional::AllClothesResponse> GetAllClothes() override
    {
        return Refuse<Drapo::Shared::Models::Dressup::Bidirectional::AllClothesResponse>("GetAllClothes");
    }
    Platform::Task<Drapo::Shared::Models::Compressed<Drapo::Shared::Models::Dressup::Bidirectional::AllClothesResponse>>
    GetCompressedAllClothes() override
    {
        return Refuse<Drapo::Shared::Models::Compressed<Drapo::Shared::Models::Dressup::Bidirectional::AllClothesResponse>>(
            "GetCompressedAllClothes");
    }
    template <typename T>
    using Set = Platform::Task<Drapo::Shared::Models::HashedCollection<T>>;
    Set<Drapo::Shared::Models::Dressup::Bidirectional::CategoryModel> GetClothesCategories() override
    {
        return Refuse<Drapo::Shared::Models::HashedCollection<Drapo::Shared::Models::Dressup::Bidirectional::CategoryModel>>(
            "GetClothesCategories");
    }
    Set<Drapo::Shared::Models::Dressup::Bidirectional::SkinToneResponse> GetSkinTones() override
    {
        return Refuse<Drapo::Shared::Models::HashedCollection<Drapo::Shared::Models::Dressup::Bidirectional::SkinToneResponse>>(
            "GetSkinTones");
    }
    Set<Drapo::Shared::Models::Dressup::Bidirectional::CollectionModel> GetCollections() override
    {
        return Refuse<Drapo::Shared::Models::HashedCollection<Drapo::Shared::Models::Dressup::Bidirectional::CollectionModel>>(
            "GetCollections");
    }
    Set<Drapo::Shared::Models::Dressup::Bidirectional::ColorModel> GetColors() override
    {
        return Refuse<Drapo::Shared::Models::HashedCollection<Drapo::Shared::Models::Dressup::Bidirectional::ColorModel>>(
            "GetColors");
    }
    Set<Drapo::Shared::Models::Dressup::Bidirectional::StyleModel> GetStyles() override
    {
        return Refuse<Drapo::Shared::Models::HashedCollection<Drapo::Shared::Models::Dressup::Bidirectional::StyleModel>>(
            "GetStyles");
    }
    Set<Drapo::Shared::Models::Dressup::Bidirectional::MakeupModel> GetMakeups() override
    {
        return Refuse<Drapo::Shared::Models::HashedCollection<Drapo::Shared::Models::Dressup::Bidirectional::MakeupModel>>(
            "GetMakeups");
    }
    Set<Drapo::Shared::Models::Dressup::Bidirectional::HairGroupModel> GetHairGroups() override
    {
        return Refuse<Drapo::Shared::Models::HashedCollection<Drapo::Shared::Models::Dressup::Bidirectional::HairGroupModel>>(
            "GetHairGroups");
    }
    Set<Drapo::Shared::Models::Dressup::Bidirectional::StickerModel> GetStickers() override
    {
        return Refuse<Drapo::Shared::Models::HashedCollection<Drapo::Shared::Models::Dressup::Bidirectional::StickerModel>>(
            "GetStickers");
    }
    Set<Drapo::Shared::Models::Rewards::Responses::LevelModel> GetLevels() override
    {
        return Refuse<Drapo::Shared::Models::HashedCollection<Drapo::Shared::Models::Rewards::Responses::LevelModel>>(
            "GetLevels");
    }
    Platform::Task<Drapo::Shared::Models::Users::Responses::LastHardUpdateDateTimeResponse>
    GetLastHardUpdateDateTime() override
    {
        return Refuse<Drapo::Shared::Models::Users::Responses::LastHardUpdateDateTimeResponse>("GetLastHardUpdateDateTime");
    }

    std::vector<std::string> calls;
};

// One stored catalogue set of each kind, over the fixture's storage.
struct Sets
{
    std::shared_ptr<Drapo::ApplicationLayer::Cache::CategoriesData> categories;
    std::shared_ptr<Drapo::ApplicationLayer::Cache::ClothesData> clothes;
    std::shared_ptr<Drapo::ApplicationLayer::Cache::CollectionsData> collections;
    std::shared_ptr<Drapo::ApplicationLayer::Cache::ColorsData> colors;
    std::shared_ptr<Drapo::ApplicationLayer::Cache::HairGroupsData> hairGroups;
    std::shared_ptr<Drapo::ApplicationLayer::Cache::LevelsData> levels;
    std::shared_ptr<Drapo::ApplicationLayer::Cache::MakeupsData> makeups;
    std::shared_ptr<Drapo::ApplicationLayer::Cache::SkinTonesData> skinTones;
    std::shared_ptr<Drapo::ApplicationLayer::Cache::StickersData> stickers;
    std::shared_ptr<Drapo::ApplicationLayer::Cache::StylesData> styles;
    std::shared_ptr<Drapo::ApplicationLayer::Cache::TattooCollectionsData> tattooCollections;
};

// The saving model with every switch on (or off).
Drapo::ApplicationLayer::Cache::CacheSavingModel AllSwitches(bool on);

// The start-up reply of a fresh device: every set of the catalogue, its checksums, no owned items.
std::shared_ptr<Drapo::Shared::Models::Users::Responses::InitializationResponse>
ReplyOf(const DevServer::CatalogueFixtures& catalogue);

// The lines the catalogue wrote, without their tag.
std::vector<std::string> CatalogueLines(const Support::LogCapture& log);
std::vector<Platform::LogType> CatalogueLineTypes(const Support::LogCapture& log);

class CatalogueTest : public Support::StoredSettingsTest
{
protected:
    CatalogueTest();
    ~CatalogueTest() override;

    void MakeSets();

    // A new catalogue over the fixture's services and `server` (NoServer unless given), with
    // another category set when one is given.
    std::shared_ptr<Drapo::ApplicationLayer::Cache::CacheService>
    MakeCache(std::shared_ptr<Drapo::Shared::IServerInitialization> server = nullptr,
              std::shared_ptr<Drapo::ApplicationLayer::Cache::ICategoriesData> categories = nullptr);
    // A new start of the application: new stored sets read the device, and a new catalogue over
    // them and the fixture's server contract.
    void Restart();
    // Runs the task to its end on the test's frames.
    void Run(const Platform::Task<>& task);
    std::exception_ptr FailureOf(const Platform::Task<>& task);

    Support::FrameLoop loop;
    Support::LogCapture log;
    std::shared_ptr<Support::Fakes::FakeTimeSync> timeSync = Support::Fakes::FakeTimeSync::At(
        Platform::DateTime(2024, 3, 1, 12, 0, 0, Platform::DateTimeKind::Utc));
    std::shared_ptr<Drapo::ApplicationLayer::Cache::CacheSavingConfigs> savingConfigs =
        std::make_shared<Drapo::ApplicationLayer::Cache::CacheSavingConfigs>();
    Sets sets;
    std::shared_ptr<Drapo::ApplicationLayer::UserServices::SelectedChallengeService> selected =
        std::make_shared<Drapo::ApplicationLayer::UserServices::SelectedChallengeService>();
    std::shared_ptr<Drapo::ApplicationLayer::UserServices::ChallengeEnvironmentService> environment;
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = Support::Fakes::FakeTutorialService::Finished();
    std::shared_ptr<Drapo::ApplicationLayer::UserServices::UserProfile> profile =
        std::make_shared<Drapo::ApplicationLayer::UserServices::UserProfile>();
    std::shared_ptr<std::vector<std::string>> ownedCalls = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<Drapo::DressUpServices::UserClothesService> clothes;
    std::shared_ptr<Drapo::ApplicationLayer::UserServices::UserTattoosService> tattoos;
    std::shared_ptr<Drapo::ApplicationLayer::UserServices::UserHairService> hair;
    std::shared_ptr<Drapo::ApplicationLayer::UserServices::UserMakeUpService> makeUp;
    std::shared_ptr<Drapo::ApplicationLayer::UserServices::UserStickersService> stickers;
    std::shared_ptr<Drapo::ApplicationLayer::DressUpServices::DressUpLocalizationService> localization =
        std::make_shared<Drapo::ApplicationLayer::DressUpServices::DressUpLocalizationService>();
    // Every tone but Ebony has a body picture.
    std::shared_ptr<Drapo::ApplicationLayer::DressUpServices::SkinToneContainer> skinTones;
    std::shared_ptr<NoServer> noServer = std::make_shared<NoServer>();
    // What the catalogue calls: `noServer`, or the hub client of a local server.
    std::shared_ptr<Drapo::Shared::IServerInitialization> serverContract = noServer;
    std::shared_ptr<Drapo::ApplicationLayer::Cache::CacheService> cache;
};

// The catalogue against a local server in the test's process, over the hub client.
class DevServerCatalogueTest : public CatalogueTest
{
protected:
    DevServerCatalogueTest();
    ~DevServerCatalogueTest() override;

    DevServer::OperationSwitches& Switches(const std::string& method);
    // Calls of each catalogue getter since the start, "GetStyles=1" for each one called.
    std::vector<std::string> GetterCalls();

    Support::InProcessDevServer server;
    std::shared_ptr<Drapo::Client::HubrixClient> client;
};

} // namespace CatalogueTests
