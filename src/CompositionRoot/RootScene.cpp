#include "CompositionRoot/RootScene.h"

#include "Api/Loading/ILoadingService.h"
#include "CompositionRoot/BootEndReport.h"
#include "CompositionRoot/ContextInstaller.h"
#include "CompositionRoot/EntryPoint.h"
#include "CompositionRoot/PoolsInstaller.h"
#include "CompositionRoot/SkinToneContainerInstaller.h"
#include "Framework/Dialogs/DialogCanvasTemplate.h"
#include "Framework/Dialogs/SettingsDialogSystemInstaller.h"
#include "Framework/InGamePopup/InGamePopupTemplates.h"
#include "Framework/Messaging/MessagingSettingsInstaller.h"
#include "Platform/Core/MainThread.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input/EventSystem.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Rendering/EngineHost.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/RenderTexture.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/Instantiator.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Sdk/NativeShare/NativeShare.h"
#include "Services/Popup/PopupServicesInstaller.h"
#include "Views/DressUp/ClothesPanel/BonusesTemplates.h"
#include "Views/DressUp/TopBar/CurrencyBarTemplates.h"
#include "Views/ChallengeScreen/ChallengesScene.h"
#include "Views/Common/Dialogs/WaitingFullScreenLoaderTemplate.h"
#include "Views/DressUp/Partners/PartnerButtonProvider.h"
#include "Views/DressUp/Partners/PartnerTemplates.h"
#include "Views/Bank/BankImageService.h"
#include "Views/ChallengeScreen/Cards/FullDescriptionCardTemplates.h"
#include "Views/Bank/BankTemplates.h"
#include "Views/Social/SocialTemplates.h"
#include "Views/DressUp/Dialogs/Checkout/CheckoutDialogTemplates.h"
#include "Views/DressUp/DressUpScene.h"
#include "Views/FloatNotifications/FloatNotificationTemplates.h"
#include "Views/Gifts/Dialogs/ChallengeResultDialogTemplates.h"
#include "Views/ChallengeScreen/CompletedLooks/CompletedLooksTemplates.h"
#include "Views/Gifts/Dialogs/DailyBonusTemplates.h"
#include "Views/Gifts/GiftTemplates.h"
#include "Views/ChallengeScreen/Streaks/StreakTemplates.h"
#include "Views/Levels/LevelDialogTemplates.h"
#include "Views/ChallengeScreen/Submit/SubmitDialogTemplates.h"
#include "Views/ChallengeResult/ChallengeResultTemplates.h"
#include "Views/ChallengeResult/EnlargedLookTemplates.h"
#include "Views/Loading/SplashDialog.h"
#include "Views/Loading/SplashDialogBuilder.h"
#include "Views/Loading/StartUpScene.h"
#include "Views/Loading/UIBlockerTemplate.h"
#include "Views/Popup/PopupTemplates.h"
#include "Views/Tutorial/TutorialScene.h"
#include "Views/Voting/VotingScene.h"

#include <string_view>
#include <utility>
#include <vector>

namespace Drapo::CompositionRoot
{

using namespace Platform::Engine;

namespace
{

// Owns the root container for the run: the engine ticks it each frame; destroying the context
// (the engine's end) disposes it, newest first, and detaches it from the scenes.
class RootContext final : public Behaviour
{
public:
    Platform::DI::DiContainer& Container() { return _container; }
    // A subscription that lasts as long as the context.
    void Keep(Platform::Disposable subscription) { _subscriptions.push_back(std::move(subscription)); }

protected:
    void OnDestroy() override
    {
        auto* engine = Engine::Current();
        if (engine != nullptr && engine->Scenes().RootContainer() == &_container)
            engine->Scenes().SetRootContainer(nullptr);
        for (auto& subscription : _subscriptions)
            subscription.Dispose();
        _container.Dispose();
    }

private:
    Platform::DI::DiContainer _container;
    std::vector<Platform::Disposable> _subscriptions;
};

} // namespace

void RootScene::Start(Engine& engine, const EngineHostOptions& options)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    _options = std::make_shared<const LaunchOptions>(LaunchOptions::FromCommandLine(options));
    // The stored settings of the data folder, for every service that keeps something.
    if (!PlayerPrefs::IsOpen())
        PlayerPrefs::Open(Application::PersistentDataPath());
    // What the player shares is written there too: this machine has no share sheet to hand it to.
    Platform::Sdk::NativeShare::NativeShare::SetOutputFolder(Application::PersistentDataPath() + "/Shared");
    engine.Scenes().SetRootSceneSetup([options = _options] { Build(options); });
    // The additive scenes of the build; those whose screens are not built yet stay empty.
    for (const auto& scene : SceneManager::BuildScenes())
    {
        if (scene.buildIndex <= 0)
            continue;
        if (std::string_view(scene.name) == PresentationLayer::Views::ChallengeScreen::ChallengesScene::SceneName)
            engine.Scenes().RegisterScene(scene.name, PresentationLayer::Views::ChallengeScreen::ChallengesScene::Setup());
        else if (std::string_view(scene.name) == PresentationLayer::Views::DressUp::DressUpScene::SceneName)
            engine.Scenes().RegisterScene(scene.name, PresentationLayer::Views::DressUp::DressUpScene::Setup());
        else if (std::string_view(scene.name) == PresentationLayer::Views::Voting::VotingScene::SceneName)
            engine.Scenes().RegisterScene(scene.name, PresentationLayer::Views::Voting::VotingScene::Setup());
        else if (std::string_view(scene.name) == PresentationLayer::Views::Tutorial::TutorialScene::SceneName)
            engine.Scenes().RegisterScene(scene.name, PresentationLayer::Views::Tutorial::TutorialScene::Setup());
        else
            engine.Scenes().RegisterScene(scene.name, SceneSetup{});
    }
    engine.Scenes().StartInStartUpScene(PresentationLayer::Views::Loading::StartUpScene::SceneName,
                                        PresentationLayer::Views::Loading::StartUpScene::Setup());
}

void RootScene::Build(std::shared_ptr<const LaunchOptions> options)
{
    auto& engine = Engine::Require();

    auto& spriteCameraObject = GameObject::Create("SpriteCamera");
    auto& spriteCamera = spriteCameraObject.AddComponent<Camera>();
    spriteCamera.SetTargetTexture(std::make_shared<RenderTexture>(Screen::Width(), Screen::Height()));

    auto& eventSystem = GameObject::Create("EventSystem").AddComponent<EventSystem>();

    auto& mainCameraObject = GameObject::Create("MainCamera");
    mainCameraObject.SetTag(Camera::MainCameraTag);
    mainCameraObject.AddComponent<Camera>();

    auto& context = GameObject::Create(ContextObjectName).AddComponent<RootContext>();
    auto& container = context.Container();
    engine.Scenes().SetRootContainer(&container);

    auto& installer = GameObject::Create("ContextInstaller").AddComponent<ContextInstaller>();
    installer.spriteCamera = Ref<Camera>(spriteCamera);
    installer.eventSystem = Ref<EventSystem>(eventSystem);
    installer.launchOptions = std::move(options);
    container.Install(installer);

    InstallSceneData(container);

    container.Start();
    // NOTE: the splash is made only once the container stands, so that it never starts without
    // its services when the container fails.
    auto& canvasObject = GameObject::CreateWithTransform<RectTransform>("SplashCanvas");
    canvasObject.AddComponent<Canvas>();
    auto& splash = PresentationLayer::Views::Loading::SplashDialogBuilder::Build(canvasObject.GetTransform());
    // The progress cards and over them the popups, each on a canvas of its own above the dialogs',
    // so that the offline blocker can be answered over any dialog. Made before the entry point,
    // so that they listen before the boot raises anything.
    const Instantiator instantiator(container);
    instantiator.InstantiateTemplate(PresentationLayer::Views::FloatNotifications::FloatNotificationTemplates::Layer()
                                         .GetTemplate());
    instantiator.InstantiateTemplate(PresentationLayer::Views::Popup::PopupTemplates::Layer().GetTemplate());
    // The currency bar over the screens, following the state each screen asks of the currency
    // view service.
    instantiator.InstantiateTemplate(PresentationLayer::Views::DressUp::Views::TopBar::CurrencyBarTemplates::Layer());
    // A frame asked of the host (--screenshot-frame) counts from the loading screen's first start.
    auto started = std::make_shared<bool>(false);
    context.Keep(container.Resolve<ApplicationLayer::Loading::ILoadingService>()->StartProgress().Subscribe(
        [started](const Platform::Unit&)
        {
            if (*started)
                return;
            *started = true;
            EngineHost::StartFrameCount();
        }));
    container.Inject(splash);
    auto& entryPoint = GameObject::Create("EntryPoint").AddComponent<EntryPoint>();
    container.Inject(entryPoint);
    context.Keep(ReportBootEndToHost(container));
}

void RootScene::InstallSceneData(Platform::DI::DiContainer& container)
{
    PoolsInstaller pools;
    pools.SetRootSceneTemplates();
    container.Install(pools);

    ApplicationLayer::Popup::PopupServicesInstaller popups;
    popups.settings = std::make_shared<Api::Popups::PopupSettings>();
    // The popups' colours: dark ink on yellow, and white with a yellow action on black.
    popups.settings->YellowScheme = {{1.0f, 0.83f, 0.25f, 1.0f}, {0.2f, 0.12f, 0.16f, 1.0f}, {0.2f, 0.12f, 0.16f, 1.0f}};
    popups.settings->BlackScheme = {{0.12f, 0.11f, 0.14f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.83f, 0.25f, 1.0f}};
    container.Install(popups);

    ::Framework::Dialogs::SettingsDialogSystemInstaller dialogs;
    dialogs.settings = std::make_shared<::Framework::Dialogs::DialoguesPrefabMap>();
    {
        // The game's dialogs whose views exist, made in code.
        using ::Framework::Dialogs::DialogPrefab;
        using PresentationLayer::Views::Levels::LevelDialogTemplates;
        dialogs.settings->prefabs = {
            DialogPrefab::Of(PresentationLayer::Views::Loading::UIBlockerTemplate::Create()),
            DialogPrefab::Of(PresentationLayer::Views::Common::Dialogs::WaitingFullScreenLoaderTemplate::Create()),
            DialogPrefab::Of(LevelDialogTemplates::LevelUp()),
            DialogPrefab::Of(LevelDialogTemplates::LevelThreshold()),
            DialogPrefab::Of(LevelDialogTemplates::BulkLevelup()),
            DialogPrefab::Of(PresentationLayer::Views::DressUp::Dialogs::Checkout::CheckoutDialogTemplates::Dialog()),
            DialogPrefab::Of(PresentationLayer::Views::Gifts::GiftTemplates::Dialog()),
            DialogPrefab::Of(PresentationLayer::Views::DressUp::Dialogs::PartnerTemplates::Dialog()),
            DialogPrefab::Of(PresentationLayer::Views::DressUp::Views::ClothesPanel::BonusesTemplates::Dialog()),
            DialogPrefab::Of(PresentationLayer::Views::ChallengeScreen::Streaks::StreakTemplates::BrokenDialog()),
            DialogPrefab::Of(PresentationLayer::Views::ChallengeScreen::Streaks::StreakTemplates::FlowDialog()),
            DialogPrefab::Of(Challenges::Cards::FullDescriptionCardTemplates::Card()),
            DialogPrefab::Of(Challenges::Cards::CompletedLooksTemplates::Dialog()),
            DialogPrefab::Of(PresentationLayer::Views::ChallengeScreen::Submit::SubmitDialogTemplates::Dialog()),
            DialogPrefab::Of(PresentationLayer::Views::ChallengeResult::ChallengeResultTemplates::Dialog()),
            DialogPrefab::Of(PresentationLayer::Views::ChallengeResult::EnlargedLookTemplates::Look()),
            DialogPrefab::Of(PresentationLayer::Views::ChallengeResult::EnlargedLookTemplates::LookWithProfile()),
            DialogPrefab::Of(PresentationLayer::Views::ChallengeResult::EnlargedLookTemplates::NotCalculated()),
            DialogPrefab::Of(PresentationLayer::Views::Bank::BankTemplates::Dialog()),
            DialogPrefab::Of(PresentationLayer::Views::Bank::BankTemplates::OutOfCash()),
            DialogPrefab::Of(PresentationLayer::Views::Bank::BankTemplates::Purchase()),
            DialogPrefab::Of(PresentationLayer::Views::Gifts::Dialogs::DailyBonusTemplates::Dialog()),
            DialogPrefab::Of(PresentationLayer::Views::Social::SocialTemplates::Dialog()),
            DialogPrefab::Of(PresentationLayer::Views::Gifts::Dialogs::ChallengeResultDialogTemplates::Common()),
            DialogPrefab::Of(PresentationLayer::Views::Gifts::Dialogs::ChallengeResultDialogTemplates::Tutorial()),
            DialogPrefab::Of(PresentationLayer::Views::Gifts::Dialogs::ChallengeResultDialogTemplates::TenthPlace()),
            // The in-game alerts and confirmations show in it.
            DialogPrefab::Of(::Framework::InGamePopup::InGamePopupTemplates::Area()),
        };
    }
    // Above the scenes' canvases (the loading screen's among them).
    dialogs.canvasPrefab = ::Framework::Dialogs::DialogCanvasTemplate::Create();
    container.Install(dialogs);
    container.Install<::Framework::Messaging::MessagingSettingsInstaller>();
    // The body pictures per skin tone: generated ones until the layered model draws them.
    container.Install<SkinToneContainerInstaller>();
    // The partner badges: a generated "Default" badge until drawn ones take its place.
    container.Install(*PresentationLayer::Views::DressUp::Views::Clothes::Partners::PartnerButtonProvider::Generated());
    // The currencies' pictures and colours, generated.
    container.Install(*PresentationLayer::Views::Bank::BankImageService::Generated());
}

} // namespace Drapo::CompositionRoot
