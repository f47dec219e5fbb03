// The root container as the context installer fills it: the listener lists in binding order,
// the lifetimes the hub library sees through its locator, the command layer's container for as
// long as the installer lives, and the placeholders' neutral answers with one debug line per
// operation.

#include "Api/Boot/IBootstrap.h"
#include "Api/Checkout/ICheckoutDialogs.h"
#include "Api/Client/IApplicationReboot.h"
#include "Api/Initialization/IInitializationApiService.h"
#include "Api/Initialization/IInitServicesCommandListener.h"
#include "Api/Initialization/IInitializeResponseListener.h"
#include "Api/Levels/ILevelDialogs.h"
#include "Api/Routing/IProfileRouter.h"
#include "Api/Routing/IRouter.h"
#include "Api/Routing/IScreenDialogs.h"
#include "Api/LifeCycle/IAppFocusListener.h"
#include "Api/LifeCycle/IAppQuitListener.h"
#include "Api/LifeCycle/IAppRebootListener.h"
#include "CompositionRoot/ContextInstaller.h"
#include "CompositionRoot/Placeholders/BankButtonStatePlaceholder.h"
#include "CompositionRoot/Placeholders/BankDialogHandlerPlaceholder.h"
#include "CompositionRoot/Placeholders/BankExchangePacksServicePlaceholder.h"
#include "CompositionRoot/Placeholders/ConnectSocialAccountProgressDialogsPlaceholder.h"
#include "CompositionRoot/Placeholders/MarketplaceLifeCyclePlaceholder.h"
#include "CompositionRoot/Placeholders/ProfileServicePlaceholder.h"
#include "CompositionRoot/Placeholders/SpecialOfferServicePlaceholder.h"
#include "CompositionRoot/Placeholders/StarPassServicePlaceholder.h"
#include "CompositionRoot/Placeholders/StreaksServicePlaceholder.h"
#include "CompositionRoot/RootScene.h"
#include "CompositionRoot/SharedServiceLocator.h"
#include "Framework/Core/Commands/CommandExtensions.h"
#include "Framework/Logger/ILeveledLogger.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Services/API/ClientProxy.h"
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

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace
{

using namespace Drapo::CompositionRoot;
namespace Dependencies = Drapo::Client::Dependencies;

template <typename T>
std::vector<std::type_index> TypesOf(const std::vector<std::shared_ptr<T>>& objects)
{
    std::vector<std::type_index> types;
    for (const auto& object : objects)
        types.emplace_back(typeid(*object));
    return types;
}

class RootContainerTest : public testing::Test
{
protected:
    RootContainerTest()
    {
        Platform::Engine::PlayerPrefs::Open(data.Path());
        loop.Scenes().SetRootContainer(&container);
        auto& object = Platform::Engine::GameObject::Create("ContextInstaller");
        installer = &object.AddComponent<ContextInstaller>();
        installer->launchOptions = std::make_shared<const LaunchOptions>(
            Platform::Engine::EngineHostOptions{}, Framework::Configs::BuildSettings{});
        installer->spriteCamera =
            Platform::Engine::Ref<Platform::Engine::Camera>(Platform::Engine::GameObject::Create("SpriteCamera")
                                                                .AddComponent<Platform::Engine::Camera>());
        container.Install(*installer);
        RootScene::InstallSceneData(container);
    }
    ~RootContainerTest() override
    {
        container.Dispose();
        loop.Scenes().SetRootContainer(nullptr);
        Platform::Engine::PlayerPrefs::Close();
    }

    Support::TempFolder data;
    Support::EngineLoop loop;
    Platform::DI::DiContainer container;
    ContextInstaller* installer = nullptr;
};

TEST_F(RootContainerTest, ListenersComeInBindingOrderWithPlaceholdersInTheirSlots)
{
    using namespace Drapo::Api::LifeCycle;
    EXPECT_EQ(TypesOf(container.ResolveAll<IAppFocusListener>()),
              (std::vector<std::type_index>{typeid(Placeholders::MarketplaceLifeCyclePlaceholder),
                                            typeid(Drapo::DressUpServices::DressUpService),
                                            typeid(Drapo::ApplicationLayer::Analytics::GameEventsService)}));
    EXPECT_EQ(TypesOf(container.ResolveAll<IAppQuitListener>()),
              (std::vector<std::type_index>{typeid(Drapo::ApplicationLayer::API::ClientProxy)}));
    EXPECT_EQ(TypesOf(container.ResolveAll<IAppRebootListener>()),
              (std::vector<std::type_index>{typeid(Placeholders::MarketplaceLifeCyclePlaceholder),
                                            typeid(Placeholders::BankButtonStatePlaceholder),
                                            typeid(Drapo::ApplicationLayer::API::ClientProxy),
                                            typeid(Placeholders::BankDialogHandlerPlaceholder)}));
}

TEST_F(RootContainerTest, TheStartUpDataListenersComeInTheirSlotsOrder)
{
    namespace App = Drapo::ApplicationLayer;
    EXPECT_EQ(TypesOf(container.ResolveAll<App::API::IInitServicesCommandListener>()),
              (std::vector<std::type_index>{typeid(Placeholders::MarketplaceLifeCyclePlaceholder),
                                            typeid(Placeholders::ProfileServicePlaceholder)}));
    EXPECT_EQ(TypesOf(container.ResolveAll<App::API::IInitializeResponseListener>()),
              (std::vector<std::type_index>{
                  typeid(App::ChallengeScreen::ChallengeCardsService::ChallengeCardsService),
                  typeid(Placeholders::BankExchangePacksServicePlaceholder), typeid(App::DressUpServices::ExchangeService),
                  typeid(Placeholders::StreaksServicePlaceholder), typeid(App::Cache::ClothesMetadataService),
                  typeid(App::Cache::ChallengesMetaDataService), typeid(App::Cache::LooksMetadataService),
                  typeid(Placeholders::SpecialOfferServicePlaceholder), typeid(Placeholders::StarPassServicePlaceholder)}));
}

// Every contract the boot and the screen transitions reach resolves: a missing binding names
// its contract here rather than in the middle of a run.
TEST_F(RootContainerTest, TheBootAndTheTransitionsResolve)
{
    namespace App = Drapo::ApplicationLayer;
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
            ADD_FAILURE() << failure.what();
        }
    }
}

TEST_F(RootContainerTest, EachRebootConsumerGetsItsOwnRebootOverTheSameSingles)
{
    auto first = container.Resolve<Dependencies::IApplicationReboot>();
    auto second = container.Resolve<Dependencies::IApplicationReboot>();
    EXPECT_NE(first, second);
    EXPECT_EQ(container.Resolve<Drapo::ApplicationLayer::Boot::RebootCoordinator>(),
              container.Resolve<Drapo::ApplicationLayer::Boot::RebootCoordinator>());
}

TEST_F(RootContainerTest, TheLocatorResolvesAtEveryRead)
{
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
    EXPECT_EQ(locator->DoomsdayScreens(), locator->DoomsdayScreens());
    EXPECT_EQ(locator->ConnectSocialAccountProgressDialogs(), locator->ConnectSocialAccountProgressDialogs());
    EXPECT_EQ(locator->DefaultChunkSizeProvider(), locator->DefaultChunkSizeProvider());
    EXPECT_EQ(locator->LoggerProvider(), locator->LoggerProvider());
    EXPECT_EQ(locator->TokenStorage(), locator->TokenStorage());
}

TEST_F(RootContainerTest, TheCommandLayerUsesThisContainerWhileTheInstallerLives)
{
    EXPECT_EQ(Framework::Core::Commands::CommandExtensions::Container(), &container);
    Platform::Engine::Object::DestroyImmediate(installer->GetGameObject());
    EXPECT_EQ(Framework::Core::Commands::CommandExtensions::Container(), nullptr);
}

class RecordingLogger final : public Framework::Logger::ILeveledLogger
{
public:
    void Log(Framework::Logger::LogLevel level, const Framework::Logger::EventId&, const Formatter& formatter,
             const std::exception_ptr& exception) override
    {
        lines.push_back({level, formatter(exception)});
    }
    bool IsEnabled(Framework::Logger::LogLevel) const override { return true; }
    std::shared_ptr<Platform::IDisposable> BeginScope(std::string_view) override { return nullptr; }

    struct Line
    {
        Framework::Logger::LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;
};

class RecordingProvider final : public Framework::Logger::ILoggerProvider
{
public:
    std::shared_ptr<Framework::Logger::ILeveledLogger> CreateLogger(const std::string& categoryName) override
    {
        categories.push_back(categoryName);
        return logger;
    }
    void Dispose() override {}

    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    std::vector<std::string> categories;
};

TEST(PlaceholderTest, AnswersNeutrallyAndLogsTheFirstCallOfEachOperationAtDebugLevel)
{
    auto provider = std::make_shared<RecordingProvider>();
    Placeholders::ConnectSocialAccountProgressDialogsPlaceholder dialogs(provider);

    auto first = dialogs.ShowDuringBoot();
    ASSERT_TRUE(first.IsCompleted()) << "an awaited call completes at once";
    EXPECT_EQ(first.Result(), std::nullopt);
    (void)dialogs.ShowDuringBoot();
    (void)dialogs.ShowAfterTutorial();

    EXPECT_EQ(provider->categories, std::vector<std::string>{Placeholders::Placeholder::LogCategory});
    ASSERT_EQ(provider->logger->lines.size(), 2u) << "one line per operation, not per call";
    for (const auto& line : provider->logger->lines)
        EXPECT_EQ(line.level, Framework::Logger::LogLevel::Debug);
    EXPECT_EQ(provider->logger->lines[0].text,
              "IConnectSocialAccountProgressDialogs.ShowDuringBoot is not built yet: neutral answer");
    EXPECT_EQ(provider->logger->lines[1].text,
              "IConnectSocialAccountProgressDialogs.ShowAfterTutorial is not built yet: neutral answer");
}

} // namespace
