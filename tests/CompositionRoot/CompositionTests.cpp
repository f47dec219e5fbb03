// The root container as the context installer and the root scene's data fill it: every binding
// resolves, the listener lists come in binding order, the remote keys of the bound consumers are
// parsed, the command line's server serves the sign-ins and the sheet, the checkout dialog opens,
// the lifetimes the hub library sees through its locator, the command layer's container for as
// long as the installer lives, and the placeholders' neutral answers with one debug line per
// operation.

#include "Api/Boot/IBootstrap.h"
#include "Api/RemoteConfig/IRemoteConfigService.h"
#include "Drapo/Shared/LocalServer.h"
#include "Framework/Configs/BuildSettings.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/DI/TypeName.h"
#include "Platform/Engine/Input/EventSystem.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Sdk/SignIn/IdentityStandIn.h"
#include "Services/ChallengeScreen/BottomMenu/BottomMenuService.h"
#include "Services/Localization/LocalizationConfig.h"
#include "Services/RemoteConfig/RemoteConfigFirebaseService.h"
#include "Services/RemoteConfig/RemoteConfigParseTable.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Views/DressUp/Dialogs/Checkout/CheckoutDialog.h"
#include "Api/Checkout/ICheckoutDialogs.h"
#include "Api/Client/IApplicationReboot.h"
#include "Api/Initialization/IInitializationApiService.h"
#include "Api/Initialization/IAsyncInitServicesCommandListener.h"
#include "Api/Initialization/IInitServicesCommandListener.h"
#include "Api/Initialization/IInitializeResponseListener.h"
#include "Api/Levels/ILevelDialogs.h"
#include "Api/Routing/IProfileRouter.h"
#include "Api/Routing/IRouter.h"
#include "Api/Routing/IScreenDialogs.h"
#include "Api/LifeCycle/IAppFocusListener.h"
#include "Api/LifeCycle/IAppQuitListener.h"
#include "Api/LifeCycle/IAppRebootListener.h"
#include "Services/TapResearch/TapResearchModel.h"
#include "Services/Tapjoy/TapjoyModel.h"
#include "Services/ZUDAMarketplace/ZUDAMarketplaceDisabledService.h"
#include "Services/ZUDAMarketplace/ZUDAMarketplaceLifeCycle.h"
#include "Services/ZUDAMarketplace/ZUDAMarketplaceService.h"
#include "CompositionRoot/ContextInstaller.h"
#include "CompositionRoot/Placeholders/ConnectSocialAccountProgressDialogsPlaceholder.h"
#include "CompositionRoot/Placeholders/ProfileServicePlaceholder.h"
#include "CompositionRoot/Placeholders/SpecialOfferServicePlaceholder.h"
#include "CompositionRoot/Placeholders/StarPassServicePlaceholder.h"
#include "Services/Streaks/StreaksService.h"
#include "Services/Streaks/StreakRemotesService.h"
#include "Platform/Text/Json.h"
#include "Platform/Engine/Application.h"
#include <sstream>
#include <fstream>
#include "CompositionRoot/RootScene.h"
#include "CompositionRoot/SharedServiceLocator.h"
#include "Framework/Core/Commands/CommandExtensions.h"
#include "Framework/Logger/ILeveledLogger.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Services/API/ClientProxy.h"
#include "Views/Bank/BankDialogHandler.h"
#include "Services/BankService/BankButtonState.h"
#include "Services/BankService/BankExchangePacksService.h"
#include "Services/Boot/ApplicationReboot.h"
#include "Services/Cache/ChallengesMetaDataService.h"
#include "Services/Cache/ClothesMetadataService.h"
#include "Services/Cache/LooksMetadataService.h"
#include "Services/ChallengeScreen/ChallengeCardsService.h"
#include "Services/Boot/IBootSequences.h"
#include "Services/Boot/IServerConnectionRoute.h"
#include "Services/Analytics/GameEventsService.h"
#include "Services/DressUp/DressUpService.h"
#include "Services/DressUp/ExchangeService.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/TempFolder.h"
#include "Platform/Engine/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace
{

using namespace Drapo::CompositionRoot;
namespace Dependencies = Drapo::Client::Dependencies;

// Gives the concrete class behind each pointer, in the order served. typeid on the dereferenced
// object looks at run time type, so a list of interface pointers yields the classes that were
// bound; a null entry would throw std::bad_typeid instead of yielding a type.
template <typename T>
std::vector<std::type_index> TypesOf(const std::vector<std::shared_ptr<T>>& objects)
{
    std::vector<std::type_index> types;
    for (const auto& object : objects)
        types.emplace_back(typeid(*object));
    return types;
}

// Turns types into text so that a failed comparison prints readable class names. Order and
// duplicates are kept, since the callers compare whole lists.
std::vector<std::string> NamesOf(const std::vector<std::type_index>& types)
{
    std::vector<std::string> names;
    for (const auto& type : types)
        names.push_back(Platform::DI::TypeName(type));
    return names;
}

// The run's root container as the root scene fills it (the context installer over the scene
// objects the root scene hands it, then the root scene's data), not started. Its end follows the
// root scene's: the installer's object first, then the container, then the scene objects.
class RootContainer
{
public:
    // The order is part of the contract: the container is made known to the scenes first, then the
    // scene objects are created, then the installer gets its fields, and the bindings are made
    // last. The loop is kept by reference and must outlive this object.
    explicit RootContainer(Support::EngineLoop& loop, Platform::Engine::EngineHostOptions commandLine = {})
        : _loop(loop)
    {
        using namespace Platform::Engine;
        loop.Scenes().SetRootContainer(&container);
        auto& spriteCamera = GameObject::Create("SpriteCamera").AddComponent<Camera>();
        auto& eventSystem = GameObject::Create("EventSystem").AddComponent<EventSystem>();
        auto& mainCamera = GameObject::Create("MainCamera");
        // Both cameras carry the same component, so the tag is what sets the main one apart from
        // the sprite camera.
        mainCamera.SetTag(Camera::MainCameraTag);
        mainCamera.AddComponent<Camera>();
        // The objects are held through Ref, which can tell later whether they still live; the
        // destructor relies on that.
        _objects = {Ref<GameObject>(spriteCamera.GetGameObject()), Ref<GameObject>(eventSystem.GetGameObject()),
                    Ref<GameObject>(mainCamera)};

        auto& object = GameObject::Create("ContextInstaller");
        // The installer is a component, so its life is that of its game object: this raw pointer
        // dangles once that object is destroyed.
        installer = &object.AddComponent<ContextInstaller>();
        _installerObject = Ref<GameObject>(object);
        // The installer's fields are filled before Install runs over it, so that the bindings can
        // draw on the launch options, the camera and the event system. The command line is moved
        // in and must not be read here afterwards.
        installer->launchOptions =
            std::make_shared<const LaunchOptions>(std::move(commandLine), Framework::Configs::BuildSettings{});
        installer->spriteCamera = Ref<Camera>(spriteCamera);
        installer->eventSystem = Ref<EventSystem>(eventSystem);
        container.Install(*installer);
        // The scene data goes into the same container after the installer's bindings, as the
        // second half of the root.
        RootScene::InstallSceneData(container);
    }
    ~RootContainer()
    {
        // A test may have destroyed the installer's object already, as the command layer's test
        // does; the Ref then gives null and the step is skipped. DestroyImmediate makes the
        // installer go now, while the container it filled is still whole.
        if (auto* object = _installerObject.Get())
            Platform::Engine::Object::DestroyImmediate(*object);
        // Disposed by hand rather than left to the member's destructor, so that the services end
        // while the cameras and the event system are still there.
        container.Dispose();
        // The scenes hold a plain pointer to a member of this object; without this reset it would
        // dangle for the next user of the same loop.
        _loop.Scenes().SetRootContainer(nullptr);
        for (auto& object : _objects)
            if (auto* alive = object.Get())
                Platform::Engine::Object::DestroyImmediate(*alive);
    }

    // Public, as the tests resolve straight from it. Being the first member it is destroyed last,
    // after the Refs below.
    Platform::DI::DiContainer container;
    ContextInstaller* installer = nullptr;

private:
    Support::EngineLoop& _loop;
    Platform::Engine::Ref<Platform::Engine::GameObject> _installerObject;
    std::vector<Platform::Engine::Ref<Platform::Engine::GameObject>> _objects;
};

// The stored settings of a data folder, open for as long as it lives.
class OpenStoredSettings
{
public:
    // The store is opened and closed through static calls, so it is shared by the whole process:
    // two of these objects must not overlap in time.
    explicit OpenStoredSettings(const std::filesystem::path& folder) { Platform::Engine::PlayerPrefs::Open(folder); }
    ~OpenStoredSettings() { Platform::Engine::PlayerPrefs::Close(); }
    // Copying is barred because each copy would close the one shared store when it ends.
    OpenStoredSettings(const OpenStoredSettings&) = delete;
    OpenStoredSettings& operator=(const OpenStoredSettings&) = delete;
};

// The members' order matters. They are built from the top down and torn down in reverse: the root
// goes first, then the loop it runs on, then the stored settings are closed, and the folder that
// holds them goes last.
class RootContainerTest : public testing::Test
{
protected:
    Support::TempFolder data;
    OpenStoredSettings settings{data.Path()};
    Support::EngineLoop loop;
    // Optional so that a test can drop this root with reset() and build others over the same loop.
    std::optional<RootContainer> root{std::in_place, loop};
    // Both references point into the root held above. After root.reset() neither may be used; the
    // tests that reset go on with the container of the root they build themselves.
    Platform::DI::DiContainer& container = root->container;
    ContextInstaller*& installer = root->installer;
};

// Every contract bound in the root container and its scene data resolves, each in a container of
// its own (so that no earlier resolve makes a later one work), transient, cached and single
// bindings alike, every binding of a listener list, every identified one. A screen that replaces
// a placeholder keeps this green; a failure names the contract and what it lacked.
// A whole root is built for each of the two hundred and more contracts, so the contracts are dealt
// into eight shares, each a test of its own, which the test runner can run side by side.
constexpr std::size_t kRootShares = 8;

class RootShareTest : public RootContainerTest, public testing::WithParamInterface<std::size_t>
{
};

TEST_P(RootShareTest, EveryBindingResolves)
{
    // A contract is told apart by its type and its id together: the same type bound under two ids
    // makes two entries, and an empty id means a binding without one.
    struct Contract
    {
        std::type_index type;
        std::string id;
    };
    std::vector<Contract> contracts;
    // The listing is copied out of the fixture's container, types and ids by value, so it stays
    // usable after that root is gone. The shares split it by position, which covers everything
    // only if each share's run lists the contracts in the same order.
    for (const auto& binding : container.Bindings())
        for (const auto& type : binding.Contracts)
        {
            // A contract bound several times, as a listener list is, enters once: the resolve
            // below asks for all of its bindings together, so a second entry would only repeat the
            // work.
            const bool listed = std::any_of(contracts.begin(), contracts.end(), [&](const Contract& c)
                                            { return c.type == type && c.id == binding.Id; });
            if (!listed)
                contracts.push_back({type, binding.Id});
        }
    // Guards against an empty pass: with a listing that came out short, the loop below would have
    // little or nothing to check and the test would still be green.
    ASSERT_GT(contracts.size(), 200u) << "the listing holds the whole root";
    // The scenes know one root container at a time, so the fixture's root has to go before the
    // first fresh one is built. From here on the fixture's container reference is dead.
    root.reset();

    // Each share starts at its own number and steps by the count of shares. Share 3 takes the
    // indices 3, 11, 19 and so on; index 20 is 4 + 2 * 8 and so belongs to share 4. The eight
    // starting points together meet each index exactly once.
    for (std::size_t index = GetParam(); index < contracts.size(); index += kRootShares)
    {
        const Contract& contract = contracts[index];
        const std::string name = Platform::DI::TypeName(contract.type) +
                                 (contract.id.empty() ? std::string() : " with id \"" + contract.id + "\"");
        SCOPED_TRACE(name);
        // Built and torn down within one turn of the loop. It stands outside the try block, so a
        // root that cannot be built at all ends the test instead of being put down to this one
        // contract.
        RootContainer fresh(loop);
        try
        {
            // Without an id the type may have several bindings, so the whole list is resolved and
            // each object checked. With an id a single object is asked for.
            if (contract.id.empty())
            {
                for (const auto& object : fresh.container.ResolveAllErased(contract.type))
                    EXPECT_NE(object, nullptr);
            }
            else
                EXPECT_NE(fresh.container.ResolveErased(contract.type, contract.id), nullptr);
        }
        catch (const std::exception& failure)
        {
            // A failure that does not return, so the share goes on to its remaining contracts and
            // one run reports each that fails.
            ADD_FAILURE() << name << " does not resolve: " << Platform::ExceptionMessage(failure);
        }
    }
}

// The range leaves out its end: the parameters are 0 to 7, one for each share.
INSTANTIATE_TEST_SUITE_P(Shares, RootShareTest, testing::Range<std::size_t>(0, kRootShares));

// The lists that services take whole are served in binding order, so the installer's order is
// their order; a placeholder counts as the slot of the service it stands for.
TEST_F(RootContainerTest, TheListenerListsComeInTheirSlotsOrder)
{
    namespace App = Drapo::ApplicationLayer;
    using namespace Drapo::Api::LifeCycle;
    // One row per listener contract. The resolve is stored as a function and not as a result, so
    // it runs inside the trace below and a failure carries the list's name.
    struct List
    {
        const char* name;
        std::function<std::vector<std::type_index>()> resolve;
        std::vector<std::type_index> expected;
    };
    // The expected types are the concrete classes, in the order of their bindings. One class can
    // stand in several lists: ZUDAMarketplaceLifeCycle comes first in focus, reboot and
    // initialize-services. Whoever adds, moves or replaces a listener binding in the installer has
    // to change the matching row here.
    const List lists[] = {
        {"focus", [&] { return TypesOf(container.ResolveAll<IAppFocusListener>()); },
         {typeid(App::ZUDAMarketplace::ZUDAMarketplaceLifeCycle), typeid(Drapo::DressUpServices::DressUpService),
          typeid(App::Analytics::GameEventsService)}},
        {"quit", [&] { return TypesOf(container.ResolveAll<IAppQuitListener>()); },
         {typeid(App::API::ClientProxy)}},
        {"reboot", [&] { return TypesOf(container.ResolveAll<IAppRebootListener>()); },
         {typeid(App::ZUDAMarketplace::ZUDAMarketplaceLifeCycle), typeid(App::BankService::BankButtonState),
          typeid(App::API::ClientProxy), typeid(Drapo::PresentationLayer::Views::Bank::BankDialogHandler)}},
        {"start-up data", [&] { return TypesOf(container.ResolveAll<App::API::IInitializeResponseListener>()); },
         {typeid(App::ChallengeScreen::ChallengeCardsService::ChallengeCardsService),
          typeid(App::BankService::BankExchangePacksService), typeid(App::DressUpServices::ExchangeService),
          typeid(App::Streaks::StreaksService), typeid(App::Cache::ClothesMetadataService),
          typeid(App::Cache::ChallengesMetaDataService), typeid(App::Cache::LooksMetadataService),
          typeid(Placeholders::SpecialOfferServicePlaceholder), typeid(Placeholders::StarPassServicePlaceholder)}},
        {"initialize-services", [&] { return TypesOf(container.ResolveAll<App::API::IInitServicesCommandListener>()); },
         {typeid(App::ZUDAMarketplace::ZUDAMarketplaceLifeCycle), typeid(Placeholders::ProfileServicePlaceholder)}},
        {"bank close", [&] { return TypesOf(container.ResolveAll<Drapo::Api::Bank::IBankDialogCloseListener>()); },
         {typeid(App::ZUDAMarketplace::ZUDAMarketplaceService)}},
        {"initialize-services, awaited",
         [&] { return TypesOf(container.ResolveAll<App::API::IAsyncInitServicesCommandListener>()); },
         {typeid(Drapo::PresentationLayer::Views::Bank::BankDialogHandler)}},
    };
    for (const auto& list : lists)
    {
        SCOPED_TRACE(list.name);
        // Whole lists are compared, so a missing, an additional or a swapped listener fails alike.
        EXPECT_EQ(NamesOf(list.resolve()), NamesOf(list.expected));
    }
}

// The marketplace's consumers get it behind its switch; the bank's close listeners reach it itself.
TEST_F(RootContainerTest, TheMarketplaceIsAskedForBehindItsSwitch)
{
    // Resolved by its interface and then cast, since the point is which class answers. A null
    // result would fail the same check, as casting it gives null again.
    auto marketplace = container.Resolve<Drapo::Api::Bank::IGCOWMarketplaceService>();
    EXPECT_NE(std::dynamic_pointer_cast<Drapo::ApplicationLayer::ZUDAMarketplace::ZUDAMarketplaceDisabledService>(marketplace),
              nullptr);
}

// Each remote key whose consumer the root binds is in the remote configuration's parse table;
// the others keep the table's untyped check until their screens come.
TEST_F(RootContainerTest, TheRemoteConfigurationParsesEveryBoundConsumersKey)
{
    // The keys expected to have a typed consumer. When a newly bound consumer attaches its key,
    // the key has to be added here, because the loop below also fails on an attached key that this
    // set lacks.
    const std::set<std::string> attached{
        "iapProducts",      "forceUpdate",  "bankModel",         "checkoutIAP",       "texture_cache",     "localization_version",
        "partners",         "stickersModel", "bottomMenu",
        "advertisingPlacements", "extraRewardsFlow", "loadingErrorFlow", "featureFlags",
        "serverCacheSaving", "repairRewardConfig", "AccountProgress", "fetchConfigSettings", "AppsFlyerConversionConfig",
        "ZUDA", "tutorial", "tapjoy", "tapResearch"};
    // The parse table is reached through the concrete service, so the cast has to succeed before
    // anything else can be checked; the assertion ends the test if another class is bound.
    auto service = std::dynamic_pointer_cast<Drapo::ApplicationLayer::RemoveConfig::RemoteConfigFirebaseService>(
        container.Resolve<Drapo::Api::RemoteConfig::IRemoteConfigService>());
    ASSERT_NE(service, nullptr);
    // Checked in both directions: a key in the set must be attached, and a key outside it must not
    // be. The key is printed, as the bare true and false would not tell which one differs.
    for (const char* key : Drapo::ApplicationLayer::RemoveConfig::RemoteConfigParseTable::Keys)
        EXPECT_EQ(service->ParseTable().IsAttached(key), attached.contains(key)) << key;
}

// The packaged fallback's six menu buttons, given as numbers and names, reach the bottom menu
// through the root's parse table.
TEST_F(RootContainerTest, TheFallbackMenuButtonsReachTheBottomMenu)
{
    namespace BottomMenu = Drapo::ApplicationLayer::ChallengeScreen::BottomMenu;
    // Reads the file from the streaming assets, so the test depends on the packaged data being in
    // place; the assertion keeps a missing file from showing up as a parse error.
    std::ifstream file(Platform::Engine::Application::StreamingAssetsPath() + "/Configs/Android.FallbackConfig.json");
    ASSERT_TRUE(file.is_open());
    std::stringstream text;
    text << file.rdbuf();
    // Maps a single key of the file. Its other sections, such as the ones the next tests read,
    // have no member here. The optional stays empty if the key is absent, which the assertion
    // after the parse turns into a clear failure.
    struct Fallback
    {
        std::optional<BottomMenu::BottomMenuModel> bottomMenu;
        static constexpr auto JsonMembers()
        {
            using namespace Platform::Text::Json;
            return Members{Field("bottomMenu", &Fallback::bottomMenu)};
        }
    };
    const auto fallback = Platform::Text::Json::Deserialize<Fallback>(text.str());
    ASSERT_TRUE(fallback.bottomMenu);
    auto service = std::dynamic_pointer_cast<Drapo::ApplicationLayer::RemoveConfig::RemoteConfigFirebaseService>(
        container.Resolve<Drapo::Api::RemoteConfig::IRemoteConfigService>());
    ASSERT_NE(service, nullptr);
    const auto& rows = service->ParseTable().Rows();
    // The row is looked up by the key the service itself declares, so the test follows if that key
    // is renamed in the service, and stops here if the table has no such row.
    auto row = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.Key == BottomMenu::BottomMenuService::Key; });
    ASSERT_NE(row, rows.end());
    // A row takes JSON text, so the typed model is written out again and handed over. The buttons
    // are thus read from the file, written, and read once more by the row's parser before the
    // service holds them.
    Drapo::ApplicationLayer::RemoveConfig::RemoteConfigParseTable::Run(*row, Platform::Text::Json::Serialize(*fallback.bottomMenu));
    // Resolved from the same container whose table has just run the row. That the model is there
    // shows that the row and this resolve lead to the same state.
    const auto& model = container.Resolve<BottomMenu::IBottomMenuService>()->Model();
    ASSERT_TRUE(model);
    using enum Drapo::Api::Navigation::NavigationState;
    // The comparison includes the order, which is that of the buttons in the file; editing the
    // packaged menu means editing this list.
    EXPECT_EQ(model->MenuStates, (std::vector<Drapo::Api::Navigation::NavigationState>{Home, Voting, StarPass, Feed, Streak, Profile}));
}

// The packaged fallback's streak reward groups reach the streaks through the root's parse table.
TEST_F(RootContainerTest, TheFallbackStreakRewardGroupsReachTheStreaks)
{
    namespace Streaks = Drapo::ApplicationLayer::Streaks;
    // The same one-key reading as for the menu, here for the streaks' section.
    struct Fallback
    {
        std::optional<Streaks::StreakRewardConfig> repairRewardConfig;
        static constexpr auto JsonMembers()
        {
            using namespace Platform::Text::Json;
            return Members{Field("repairRewardConfig", &Fallback::repairRewardConfig)};
        }
    };
    std::ifstream file(Platform::Engine::Application::StreamingAssetsPath() + "/Configs/Android.FallbackConfig.json");
    ASSERT_TRUE(file.is_open());
    std::stringstream text;
    text << file.rdbuf();
    const auto fallback = Platform::Text::Json::Deserialize<Fallback>(text.str());
    ASSERT_TRUE(fallback.repairRewardConfig);
    auto service = std::dynamic_pointer_cast<Drapo::ApplicationLayer::RemoveConfig::RemoteConfigFirebaseService>(
        container.Resolve<Drapo::Api::RemoteConfig::IRemoteConfigService>());
    ASSERT_NE(service, nullptr);
    const auto& rows = service->ParseTable().Rows();
    auto row = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.Key == Streaks::StreakRemotesService::Key; });
    ASSERT_NE(row, rows.end());
    // Run hands the section to whatever is attached to this row; the service resolved next must
    // then have it as its configuration.
    Drapo::ApplicationLayer::RemoveConfig::RemoteConfigParseTable::Run(
        *row, Platform::Text::Json::Serialize(*fallback.repairRewardConfig));
    const auto& config = container.Resolve<Streaks::IStreakRemotesService>()->Config();
    ASSERT_TRUE(config);
    // Two values, compared in order: 3 first, then 2. They come from the packaged file and change
    // with it.
    EXPECT_EQ(config->RewardIntervals, (std::vector<int>{3, 2}));
}

// The packaged fallback's partner walls, switched on from level 2, reach their models through the
// root's parse table.
TEST_F(RootContainerTest, TheFallbackPartnerWallsReachTheirModels)
{
    std::ifstream file(Platform::Engine::Application::StreamingAssetsPath() + "/Configs/Android.FallbackConfig.json");
    ASSERT_TRUE(file.is_open());
    std::stringstream text;
    text << file.rdbuf();
    // Parsed without a typed model, unlike the two tests before: each section is passed on just as
    // the file has it, so the row's own parser is the first to give it a type.
    const nlohmann::json fallback = nlohmann::json::parse(text.str());
    auto service = std::dynamic_pointer_cast<Drapo::ApplicationLayer::RemoveConfig::RemoteConfigFirebaseService>(
        container.Resolve<Drapo::Api::RemoteConfig::IRemoteConfigService>());
    ASSERT_NE(service, nullptr);
    // Feeds one section of the file to the row of the same key. An assertion that fails in here
    // leaves this function only, not the test; the model then stays without a configuration, and
    // the assertions after the two calls end the test.
    auto run = [&](const std::string& key)
    {
        const auto& rows = service->ParseTable().Rows();
        auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.Key == key; });
        ASSERT_NE(row, rows.end()) << key;
        // Needed before the lookup below: the parsed file is const, and for a const object
        // operator[] with an absent key is undefined behaviour rather than an insertion.
        ASSERT_TRUE(fallback.contains(key)) << key;
        Drapo::ApplicationLayer::RemoveConfig::RemoteConfigParseTable::Run(*row, fallback[key].dump());
    };
    run("tapjoy");
    run("tapResearch");
    // Each wall is read from its own model, so a section that reached the wrong model would leave
    // the other one empty.
    const auto& offers = container.Resolve<Drapo::ApplicationCore::Service::Tapjoy::TapjoyModel>()->RemoteConfig();
    ASSERT_TRUE(offers);
    EXPECT_TRUE(offers->IsEnabled);
    EXPECT_EQ(offers->StartLevel, 2);
    const auto& surveys = container.Resolve<Drapo::ApplicationCore::Service::TapResearch::TapResearchModel>()->RemoteConfig();
    ASSERT_TRUE(surveys);
    EXPECT_TRUE(surveys->IsEnabled);
    EXPECT_EQ(surveys->StartLevel, 2);
}

// The server the run was started with (--server) is the one its sign-in stand-ins and its
// default translation sheet come from; without one, the local server's built-in address.
TEST_F(RootContainerTest, TheServerOfTheCommandLineServesTheSignInsAndTheSheet)
{
    struct Case
    {
        const char* name;
        std::string server;
        std::string identity;
        std::string sheet;
    };
    const Case cases[] = {
        {"--server", "http://127.0.0.1:4321", "http://127.0.0.1:4321/", "http://127.0.0.1:4321/localization/default.txt"},
        {"none", "", std::string(Drapo::Shared::LocalServerUrl) + "/",
         std::string(Drapo::Shared::LocalServerUrl) + "/localization/default.txt"},
    };
    // The fixture's root was built without a server address and has to make room; each case builds
    // a root with its own command line and resolves from that one.
    root.reset();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Platform::Engine::EngineHostOptions commandLine;
        commandLine.serverAddress = c.server;
        RootContainer run(loop, commandLine);
        EXPECT_EQ(run.container.Resolve<Platform::Sdk::SignIn::IdentityStandIn>()->ServerBaseUrl(), c.identity);
        auto sheet = run.container.Resolve<Drapo::Api::RemoteConfig::IRemoteConfig<
            Framework::Localization::LocalizationConfigModel>>();
        // An empty configuration is pushed before the address is read, so what is checked is the
        // default sheet derived from the server, not an address that a remote configuration has
        // given.
        sheet->UpdateModel({});
        EXPECT_EQ(run.container.Resolve<Framework::Localization::ILocalizationConfig>()->Url(), c.sheet);
    }
}

// Every contract the boot and the screen transitions reach resolves: a missing binding names
// its contract here rather than in the middle of a run.
TEST_F(RootContainerTest, TheBootAndTheTransitionsResolve)
{
    namespace App = Drapo::ApplicationLayer;
    // shared_ptr<void> takes any contract's pointer and still owns the object, so contracts with
    // no common base fit into one table. Storing functions puts each resolve inside the try block
    // below.
    const std::vector<std::pair<const char*, std::function<std::shared_ptr<void>()>>> contracts{
        {"IBootstrap", [&] { return container.Resolve<Drapo::Api::Boot::IBootstrap>(); }},
        {"IBootSequences", [&] { return container.Resolve<App::Boot::IBootSequences>(); }},
        {"IServerConnectionRoute", [&] { return container.Resolve<App::Boot::IServerConnectionRoute>(); }},
        {"IInitializationApiService", [&] { return container.Resolve<App::API::IInitializationApiService>(); }},
        {"IRouter", [&] { return container.Resolve<App::Routing::IRouter>(); }},
        {"ISubmitRouter", [&] { return container.Resolve<App::Routing::ISubmitRouter>(); }},
        {"ICheckoutRouter", [&] { return container.Resolve<App::Routing::ICheckoutRouter>(); }},
        {"IAdvertisingRouter", [&] { return container.Resolve<App::Routing::IAdvertisingRouter>(); }},
        {"IProfileRouter", [&] { return container.Resolve<App::Routing::IProfileRouter>(); }},
        {"IScreenDialogs", [&] { return container.Resolve<App::Routing::IScreenDialogs>(); }},
        {"ILevelDialogs", [&] { return container.Resolve<App::Levels::ILevelDialogs>(); }},
        {"ICheckoutDialogs", [&] { return container.Resolve<App::Checkout::ICheckoutDialogs>(); }},
    };
    for (const auto& [name, resolve] : contracts)
    {
        SCOPED_TRACE(name);
        try
        {
            EXPECT_NE(resolve(), nullptr);
        }
        catch (const std::exception& failure)
        {
            // Reports and goes on, so that one run names all the contracts of this table that
            // fail, not just the first.
            ADD_FAILURE() << failure.what();
        }
    }
}

// The checkout dialog builds its presenter from the root's services (the store's purchases
// among them) and shows.
TEST_F(RootContainerTest, TheCheckoutDialogOpensOverTheRootsServices)
{
    // Created before the dialog is asked for, so that what is logged while it opens is caught.
    Support::LogCapture log;
    Drapo::ApplicationLayer::Checkout::CheckoutModel model;
    model.CheckoutType = Drapo::ApplicationLayer::Checkout::CheckoutType::Exchange;
    model.Title = "Get the look";
    model.Message = "Some items are missing";
    // An empty look rather than a null pointer: the dialog is opened with a look that has nothing
    // set by the test.
    model.CheckoutLook = std::make_shared<Drapo::ApplicationLayer::DressUpServices::CheckoutLook>();
    auto shown = container.Resolve<Drapo::ApplicationLayer::Checkout::ICheckoutDialogs>()->ShowCheckoutDialog(model);
    // Showing takes turns of the loop, so the loop is run until the call completes. The limit of
    // 300 makes a dialog that never finishes fail the test instead of hanging it.
    ASSERT_TRUE(loop.RunUntil([&] { return shown.IsCompleted(); }, 300));
    // The dialog has been shown by now, so asking the system for it must complete at once, without
    // another turn of the loop.
    auto got = container.Resolve<Framework::Dialogs::DialoguesSystem>()
                   ->Get<Drapo::PresentationLayer::Views::DressUp::Dialogs::Checkout::CheckoutDialog>();
    ASSERT_TRUE(got.IsCompleted());
    // Checked before the next line reaches through the reference, which may only be followed while
    // the dialog lives.
    ASSERT_TRUE(got.Result().IsAlive());
    EXPECT_TRUE(got.Result()->IsShowing());
    // A failed opening is also looked for in the log. find gives npos when a line lacks the text,
    // so each captured line has to pass.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("Failed to show CheckoutDialog dialog"), std::string::npos) << line.text;
}

TEST_F(RootContainerTest, EachRebootConsumerGetsItsOwnRebootOverTheSameSingles)
{
    // Both are held at the same time, so differing pointers really mean two objects and not one
    // address used twice.
    auto first = container.Resolve<Dependencies::IApplicationReboot>();
    auto second = container.Resolve<Dependencies::IApplicationReboot>();
    EXPECT_NE(first, second);
    // The coordinator is the shared part: two resolves must give the same object, whichever reboot
    // asks for it.
    EXPECT_EQ(container.Resolve<Drapo::ApplicationLayer::Boot::RebootCoordinator>(),
              container.Resolve<Drapo::ApplicationLayer::Boot::RebootCoordinator>());
}

TEST_F(RootContainerTest, TheLocatorResolvesAtEveryRead)
{
    // One locator serves all the reads below, so a difference between two reads comes from the
    // read itself and not from a new locator. An accessor that kept its first result would fail
    // the first group.
    auto locator = container.Resolve<Dependencies::ISharedServiceLocator>();
    // Transient contracts: a new object per read.
    EXPECT_NE(locator->SocialAccounts(), locator->SocialAccounts());
    EXPECT_NE(locator->FeatureFlags(), locator->FeatureFlags());
    EXPECT_NE(locator->SaveProgressErrorPopups(), locator->SaveProgressErrorPopups());
    EXPECT_NE(locator->LoadProgressErrorPopups(), locator->LoadProgressErrorPopups());
    EXPECT_NE(locator->AccountProgressInformationalPopups(), locator->AccountProgressInformationalPopups());
    EXPECT_NE(locator->ApplicationReboot(), locator->ApplicationReboot());
    // Single contracts: the same object.
    EXPECT_EQ(locator->InternetReachability(), locator->InternetReachability());
    // Equality here rests on the binding being single, not on the locator remembering anything;
    // making one of these bindings transient breaks its line.
    EXPECT_EQ(locator->DoomsdayScreens(), locator->DoomsdayScreens());
    EXPECT_EQ(locator->ConnectSocialAccountProgressDialogs(), locator->ConnectSocialAccountProgressDialogs());
    EXPECT_EQ(locator->DefaultChunkSizeProvider(), locator->DefaultChunkSizeProvider());
    EXPECT_EQ(locator->LoggerProvider(), locator->LoggerProvider());
    EXPECT_EQ(locator->TokenStorage(), locator->TokenStorage());
}

TEST_F(RootContainerTest, TheCommandLayerUsesThisContainerWhileTheInstallerLives)
{
    // The address is compared, as the command layer must point to this very container and not to
    // another one with the same bindings.
    EXPECT_EQ(Framework::Core::Commands::CommandExtensions::Container(), &container);
    // Destroyed at once rather than at the end of a frame, so the next line already sees the
    // effect. The container itself lives on; only the command layer's link to it ends with the
    // installer.
    Platform::Engine::Object::DestroyImmediate(installer->GetGameObject());
    EXPECT_EQ(Framework::Core::Commands::CommandExtensions::Container(), nullptr);
}

// Keeps each logged line with its level, in the order of the calls, for the test to read
// afterwards.
class RecordingLogger final : public Framework::Logger::ILeveledLogger
{
public:
    void Log(Framework::Logger::LogLevel level, const Framework::Logger::EventId&, const Formatter& formatter,
             const std::exception_ptr& exception) override
    {
        // The formatter is run during the call and only its text is kept, so nothing recorded
        // depends on the caller's objects later.
        lines.push_back({level, formatter(exception)});
    }
    // Every level counts as enabled, so that a caller which asks first does not hold back its
    // debug lines.
    bool IsEnabled(Framework::Logger::LogLevel) const override { return true; }
    std::shared_ptr<Platform::IDisposable> BeginScope(std::string_view) override { return nullptr; }

    struct Line
    {
        Framework::Logger::LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;
};

// Hands the same logger to every category, so all lines end up in one list; the names asked for
// are recorded apart, one entry for each CreateLogger call.
class RecordingProvider final : public Framework::Logger::ILoggerProvider
{
public:
    std::shared_ptr<Framework::Logger::ILeveledLogger> CreateLogger(const std::string& categoryName) override
    {
        categories.push_back(categoryName);
        return logger;
    }
    // Does nothing, so the records stay readable after a disposal.
    void Dispose() override {}

    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    std::vector<std::string> categories;
};

TEST(PlaceholderTest, AnswersNeutrallyAndLogsTheFirstCallOfEachOperationAtDebugLevel)
{
    auto provider = std::make_shared<RecordingProvider>();
    Placeholders::ConnectSocialAccountProgressDialogsPlaceholder dialogs(provider);

    auto first = dialogs.ShowDuringBoot();
    // No engine loop runs in this test, so a call that did not complete at once could never
    // complete; the result is read only after this check.
    ASSERT_TRUE(first.IsCompleted()) << "an awaited call completes at once";
    EXPECT_EQ(first.Result(), std::nullopt);
    (void)dialogs.ShowDuringBoot();
    (void)dialogs.ShowAfterTutorial();

    // A comparison with a list of one: the placeholder must have asked for a logger exactly once,
    // under its own category, over all three calls.
    EXPECT_EQ(provider->categories, std::vector<std::string>{Placeholders::Placeholder::LogCategory});
    // Three calls have been made to two operations: ShowDuringBoot twice and ShowAfterTutorial
    // once. The repeat must add nothing, which leaves two lines.
    ASSERT_EQ(provider->logger->lines.size(), 2u) << "one line per operation, not per call";
    for (const auto& line : provider->logger->lines)
        EXPECT_EQ(line.level, Framework::Logger::LogLevel::Debug);
    // The lines stand in the order of the first calls, and each names the contract and the
    // operation.
    EXPECT_EQ(provider->logger->lines[0].text,
              "IConnectSocialAccountProgressDialogs.ShowDuringBoot is not built yet: neutral answer");
    EXPECT_EQ(provider->logger->lines[1].text,
              "IConnectSocialAccountProgressDialogs.ShowAfterTutorial is not built yet: neutral answer");
}

} // namespace
