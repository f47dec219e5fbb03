// What shows over the dress-up screen, headless at 450 x 974: the opened challenge's
// full-description card over the loading screen, the screen where the card was once it is sent
// away, and the challenge-over popup of the real popups when the challenge stops taking looks.

#include "CompositionRoot/SkinToneContainerInstaller.h"
#include "DressUp/Cards/CardTestSupport.h"
#include "DressUp/ClothesPanel/PanelServices.h"
#include "DressUp/TopBar/TopBarServices.h"
#include "DressUp/Clothes/ModelTestSupport.h"
#include "DressUp/DeadlineTimerServices.h"
#include "Framework/Dialogs/SettingsDialoguesSystem.h"
#include "Platform/Engine/Input/PointerEventData.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/SceneManager.h"
#include "Services/Cache/RewardConverterService.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Services/Popup/PopupServicesInstaller.h"
#include "Support/Fakes/CurrencyView/FakeCurrencyViewService.h"
#include "Support/GoldenFrame/GoldenFrame.h"
#include "Views/ChallengeScreen/Cards/FullDescriptionCardTemplates.h"
#include "Views/DressUp/DressUpScene.h"
#include "Views/Gifts/GiftTemplates.h"
#include "Views/Popup/PopupTemplates.h"

#include <gtest/gtest.h>

namespace
{

using namespace ModelTests;
using namespace CardTests;
using Drapo::Challenges::Cards::ChallengeFullDescriptionCardView;
using Drapo::Challenges::Cards::FullDescriptionCardTemplates;
using Drapo::PresentationLayer::Views::DressUp::DressUpScene;
using Drapo::Shared::Models::Rewards::Responses::ChallengeModel;

// Loads the whole scene in the constructor, so each test starts with the dress-up screen standing
// and only has to put something over it. Dialogs and popups are the real ones here; the routers,
// texts and clock beneath them are fakes.
class DressUpOverlayCaptureTest : public ModelTest
{
protected:
    // The order matters: services are bound and filled first, then the look is set, and the scene
    // is loaded last, because loading resolves its services from this container.
    DressUpOverlayCaptureTest()
    {
        services.Bind(container, dressUp, false);
        panel.Bind(container);
        topBar.Bind(container);
        // Must come before BindInto, which reads the flag there. The fake popup service is left
        // out because the popup installer further down supplies the real one.
        deadline.bindPopups = false;
        deadline.BindInto(container);
        // A fixed clock keeps the remaining times, and so the captured pictures, the same on each
        // run. Challenge() derives its dates from this value.
        services.timeSync->now = Platform::DateTime(2026, 5, 1, 12, 0, 0, Platform::DateTimeKind::Utc);
        // Patterns for the time convertor, put in place before it is initialized. These go to the
        // card services' texts, while the popup's texts below go to the panel's.
        services.localization->sheet["En"] = {
            {"Time/DayLeft", "{value} d left"},      {"Time/HourLeft", "{value} h left"},
            {"Time/MinuteLeft", "{value} min left"}, {"Time/SecondLeft", "{value} s left"},
            {"Time/DayPlural", "{value} d"},         {"Time/HourPlural", "{value} h"},
            {"Time/MinutePlural", "{value} min"},    {"Time/SecondPlural", "{value} s"},
        };
        services.timeConvertor->Initialize();
        container.BindInterfacesTo<Drapo::ApplicationLayer::Cache::RewardConverterService>().AsSingle();
        container.Bind<Drapo::ApplicationLayer::CurrencyView::ICurrencyViewService>().FromInstance(
            std::make_shared<Support::Fakes::FakeCurrencyViewService>());
        // The colour schemes are filled in before Install, so the popups have their settings from
        // the start.
        Drapo::ApplicationLayer::Popup::PopupServicesInstaller popupHub;
        popupHub.settings = std::make_shared<Drapo::Api::Popups::PopupSettings>();
        popupHub.settings->YellowScheme = {{1.0f, 0.83f, 0.25f, 1.0f}, {0.2f, 0.12f, 0.16f, 1.0f}, {0.2f, 0.12f, 0.16f, 1.0f}};
        popupHub.settings->BlackScheme = {{0.12f, 0.11f, 0.14f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.83f, 0.25f, 1.0f}};
        container.Install(popupHub);
        using Drapo::PresentationLayer::Views::Popup::PopupTemplates;
        // The popup service takes its views from pools, so the blocker and the challenge-over
        // popup each need a pool before one can be shown.
        pools->Bind(PopupTemplates::Blocker());
        pools->Bind(PopupTemplates::ChallengeOver());
        // The card's reward grid (the challenge here has no rewards).
        pools->Bind(Drapo::PresentationLayer::Views::Gifts::GiftTemplates::FullCardGift(),
                    Drapo::PresentationLayer::Views::Gifts::FullCardGiftGridView::FullCardPoolId);
        // The popups' layer is created without a parent, outside the dress-up scene, and after the
        // popup services it is injected with are bound.
        Platform::Engine::Instantiator(container).InstantiateTemplateForComponent(PopupTemplates::Layer(), nullptr);

        // The format turns challenge id 7 into "challenges/7.png", the name under which the next
        // line adds a picture. It is static state shared by the whole process, so the destructor
        // clears it.
        Drapo::ApplicationLayer::API::UrlPathUtils::SetChallengeCardImageFormat("challenges/{0}.png");
        pictures->Add("challenges/7.png", 131, 100, {120, 170, 230, 255});
        prefabs->prefabs = {Framework::Dialogs::DialogPrefab::Of(FullDescriptionCardTemplates::Card())};
        dialogues = std::make_shared<Framework::Dialogs::SettingsDialoguesSystem>(
            container, prefabs, Framework::Dialogs::DialogCanvasTemplate::Create(), Platform::DefaultLoggerShared());

        skins->SkinDictionary = Drapo::CompositionRoot::SkinToneContainerInstaller::GeneratedBodies()->SkinDictionary;
        // The camera is made here, before the scene loads, and tagged as the main one so that code
        // looking for the main camera finds it.
        auto& cameraObject = Platform::Engine::GameObject::Create("MainCamera");
        cameraObject.SetTag(Platform::Engine::Camera::MainCameraTag);
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        cameraObject.AddComponent<Platform::Engine::Camera>();
        // The scene manager keeps a plain pointer to the fixture's container. It is needed before
        // loading, and the destructor takes it back before the container goes.
        loop.Scenes().SetRootContainer(&container);
        loop.Scenes().RegisterScene(DressUpScene::SceneName, DressUpScene::Setup());

        auto& texts = panel.texts->sheet["En"];
        texts["DialogPopups/ChallengeOver_ChallengeIsOver"] = "This challenge is over";
        texts["DialogPopups/ChallengeOver_ChallengeWasNotSubmitted"] = "Your look was not submitted in time.";
        texts["Common/Back"] = "Back";
        // The item names subcategory 31, so that is added first. The look must be set before
        // loading for the model to appear dressed in the first capture.
        AddSubCategory(31, 30);
        dressUp->look = Wear({AddClothes(1101, 31, DressupFlags::HasFullFrontImage)});
        // EXPECT is used because a fatal assertion returns from its function and cannot be used in
        // a constructor. Time is then run on, so the screen has settled before a test captures it.
        auto loading = loop.Scenes().LoadSceneAsync(DressUpScene::SceneName);
        EXPECT_TRUE(loop.RunUntil([&] { return loading.IsCompleted(); }, 10));
        loading.Result();
        Step(500);
    }
    // Tears down from the top: dialogs first, then the scene, and only then the container pointer,
    // the services and the renderer, since the earlier ones still use the later ones.
    ~DressUpOverlayCaptureTest() override
    {
        dialogues->ClearAll();
        // The scene may be absent if loading failed in the constructor.
        if (loop.Scenes().IsLoaded(DressUpScene::SceneName))
        {
            auto unloaded = loop.Scenes().UnloadSceneAsync(DressUpScene::SceneName);
            loop.RunUntil([&] { return unloaded.IsCompleted(); }, 10);
        }
        loop.Scenes().SetRootContainer(nullptr);
        services.End();
        renderer.reset();
        Drapo::ApplicationLayer::API::UrlPathUtils::SetChallengeCardImageFormat(std::nullopt);
    }

    // Built around the fake clock's noon: it started at 11:00, voting begins at 17:00 and it
    // completes at noon the next day, so the challenge is still taking looks when the card opens.
    std::shared_ptr<const ChallengeModel> Challenge() const
    {
        auto challenge = std::make_shared<ChallengeModel>();
        challenge->Id = 7;
        challenge->Name = std::string("Garden party");
        challenge->FullDescription = std::string("Flowers, light fabrics and a hat for the sun.");
        challenge->GlamourPoints = 30;
        const Platform::DateTimeOffset now(services.timeSync->now);
        challenge->StartDate = now - Platform::TimeSpan::FromHours(1);
        challenge->VotingDate = now + Platform::TimeSpan::FromHours(5);
        challenge->CompletionDate = now + Platform::TimeSpan::FromDays(1);
        return challenge;
    }

    // Returns a result instead of asserting, so the caller's EXPECT_TRUE reports the reason. The
    // limits allow a channel to differ by 8 and 60 pixels to differ, about 0.014 % of the 438,300
    // pixels in a 450 x 974 frame: enough for small rasterizing differences, too few to hide a
    // missing element.
    testing::AssertionResult LooksLike(const std::string& name)
    {
        auto frame = renderer->CaptureFrame();
        if (!frame)
            return testing::AssertionFailure() << "no frame";
        return Support::MatchesGolden(*frame, name, {.maxChannelDifference = 8, .maxDifferingPixels = 60});
    }

    CardServices services;
    PanelTests::PanelServices panel;
    DressUpTests::TopBarServices topBar;
    DressUpTests::DeadlineTimerServices deadline;
    std::shared_ptr<Framework::Dialogs::DialoguesPrefabMap> prefabs = std::make_shared<Framework::Dialogs::DialoguesPrefabMap>();
    std::shared_ptr<Framework::Dialogs::SettingsDialoguesSystem> dialogues;
    // Built from the base fixture's engine, which exists before the members here are initialized.
    std::unique_ptr<Platform::Engine::FrameRenderer> renderer =
        std::make_unique<Platform::Engine::FrameRenderer>(loop.Engine());
};

// The frame taken before the card opens is the reference for the probes at the end, so nothing may
// change the screen beneath in between.
TEST_F(DressUpOverlayCaptureTest, TheCardOverTheDressUpScreenAndTheScreenWhereItWasOnceSentAway)
{
    auto before = renderer->CaptureFrame();
    ASSERT_NE(before, nullptr);

    auto shown = dialogues->Show<ChallengeFullDescriptionCardView>(Challenge());
    // Rethrows the stored exception to get its message into the test output; the completion check
    // below would only say that showing failed.
    if (shown.IsFaulted())
        try
        {
            std::rethrow_exception(shown.Exception());
        }
        catch (const std::exception& failure)
        {
            FAIL() << failure.what();
        }
    // Showing has to complete within the call itself, as the loop has not been run since. Only the
    // card's appearance takes the frames that follow.
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    Frames(60, 10);
    EXPECT_TRUE(LooksLike("full-description-card-over-dress-up"));

    auto got = dialogues->Get<ChallengeFullDescriptionCardView>();
    auto& card = *got.Result().Get();
    Platform::Engine::PointerEventData data(0);
    // Press and click go straight to the view with the same event data, so this covers the card's
    // reaction and not the hit testing that would lead to it.
    card.OnPointerDown(data);
    card.OnPointerClick(data);
    Frames(170, 10);
    // The card is switched off, not destroyed, which is why the reference taken above can still be
    // used here.
    ASSERT_FALSE(card.GetGameObject().ActiveSelf());

    // Probes down the middle of where the card stood show the dress-up screen as before.
    auto after = renderer->CaptureFrame();
    ASSERT_NE(after, nullptr);
    // In a frame 974 high, y runs 60, 150 and so on up to 870, ten probes at x 225; the next, 960,
    // is past the limit of 914. Colours must match exactly, with alpha left out, and EXPECT lets
    // one run report all the rows that differ.
    for (int y = 60; y < after->Height() - 60; y += 90)
    {
        const auto was = before->GetPixel(after->Width() / 2, y);
        const auto is = after->GetPixel(after->Width() / 2, y);
        EXPECT_TRUE(was.r == is.r && was.g == is.g && was.b == is.b) << "at y " << y;
    }
}

// Ending the challenge through the fake works because endEvent is unset, so BindInto registered
// that fake as the challenge-over event.
TEST_F(DressUpOverlayCaptureTest, TheChallengeOverPopupOverTheDressUpScreen)
{
    deadline.notifications->End();
    Step(300);
    // Exactly one call, so a second reaction to the same event would fail. The router is a fake
    // and does not leave the screen, so the dress-up scene is still there behind the popup in the
    // capture.
    EXPECT_EQ(deadline.router->calls.Count("ExitToMenuOnChallengeOver"), 1);
    EXPECT_TRUE(LooksLike("challenge-over-over-dress-up"));
}

} // namespace
