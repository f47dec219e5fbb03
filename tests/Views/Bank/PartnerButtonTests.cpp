// The free-gems menu's partner buttons made from their templates in a host, over the real
// services on fake providers: each shows only while its wall can open and a tap opens it.

#include "Framework/Wallet/Wallet.h"
#include "Services/TapResearch/TapResearchService.h"
#include "Services/Tapjoy/ShowTapJoyExchangeService.h"
#include "Services/Tapjoy/TapjoyService.h"
#include "Support/Fakes/Bank/FakeMarketplaceService.h"
#include "Support/Fakes/Bank/FakePartnerExchanges.h"
#include "Support/Fakes/Bank/FakeTapjoyProvider.h"
#include "Support/Fakes/Device/FakeVibrationService.h"
#include "Support/Fakes/Routing/FakeScreenDialogs.h"
#include "Views/Gifts/Dialogs/GiftDialog.h"
#include "Views/Gifts/GiftTemplates.h"
#include "Support/Fakes/Analytics/FakeGameEvents.h"
#include "Support/Fakes/Bank/FakeTapResearchProvider.h"
#include "Support/Fakes/User/FakeUserData.h"
#include "Support/Fakes/User/FakeUserProfile.h"
#include "Support/RewardViewTestSupport.h"
#include "Views/Bank/PartnerButtonTemplates.h"

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::Bank;
using Drapo::ApplicationCore::Service::TapResearch::TapResearchModel;
using Drapo::ApplicationCore::Service::TapResearch::TapResearchService;
using SurveyStatus = Support::Fakes::FakeTapResearchProvider::Status;
using OfferStatus = Support::Fakes::FakeTapjoyProvider::Status;
using Drapo::ApplicationCore::Service::Tapjoy::TapjoyModel;
using Drapo::ApplicationCore::Service::Tapjoy::TapjoyService;

// An arbitrary id that goes in through the settings and has to come back unchanged in the recorded
// ShowContent call.
constexpr const char* SurveyTag = "0123456789abcdef0123456789abcdef";

// The survey and offer wall services are the real ones; what they talk to is faked. A test raises
// a provider's status or changes the level, then checks whether the button shows and which calls a
// tap leaves on the fakes.
class PartnerButtonTest : public RewardViewTest
{
protected:
    PartnerButtonTest()
    {
        // Adds single keys, so the other texts of the English sheet stay as they are.
        rewards.localization->sheet["En"][PartnerButtonTemplates::SurveyKey] = "Answer surveys";
        rewards.localization->sheet["En"][PartnerButtonTemplates::OfferWallKey] = "Complete offers";
        Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse details(42, false);
        // The player's level is set in two places, the user's details here and the profile below.
        // Both say 3, so the two sources agree when a test begins.
        details.Level = 3;
        user->profile = std::make_shared<decltype(details)>(details);
        surveyModel->UpdateModel({true, 3});
        surveySettings->androidAppKey = "5f0c1e2d";
        surveySettings->bankPlacementIdAndroid = SurveyTag;
        // The real service is bound under its own type, already holding the fake provider, the
        // model and the settings filled above.
        container.Bind<TapResearchService>().FromInstance(surveys);
        profile->level = 3;
        // The number is the level the offer wall starts at. It equals the profile's level, so the
        // wall is open to this player until a test raises it.
        offerModel->UpdateModel({true, 3});
        offerSettings->androidAppKey = "7e8f9a0b";
        // The name the provider is later asked to load, seen again as LoadPlacement(OfferWall).
        offerSettings->placementName = "OfferWall";
        container.Bind<TapjoyService>().FromInstance(offers);
        container.Bind<Drapo::ApplicationLayer::Routing::IScreenDialogs>().FromInstance(screenDialogs);
        container.Bind<Framework::Device::IVibrationService>().FromInstance(vibration);
        container.Bind<Drapo::Api::Analytics::IGameEventsService>().FromInstance(events);
        container.Bind<Drapo::Api::Bank::IGCOWMarketplaceService>().FromInstance(marketplace);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserProfile>().FromInstance(profile);
    }

    // Members are initialised in the order they are declared, and both services below take these
    // objects in their initialisers. Moving a service above something it uses would hand it an
    // empty pointer.
    std::shared_ptr<Support::Fakes::FakeUserData> user = std::make_shared<Support::Fakes::FakeUserData>();
    std::shared_ptr<Support::Fakes::FakeUserProfile> profile = std::make_shared<Support::Fakes::FakeUserProfile>();
    std::shared_ptr<Support::Fakes::FakeGameEvents> events = std::make_shared<Support::Fakes::FakeGameEvents>();
    std::shared_ptr<Support::Fakes::FakeTapResearchProvider> surveyProvider =
        std::make_shared<Support::Fakes::FakeTapResearchProvider>();
    std::shared_ptr<TapResearchModel> surveyModel = std::make_shared<TapResearchModel>();
    std::shared_ptr<Kelbrin::Framework::Provider::TapResearch::TapResearchSettings> surveySettings =
        std::make_shared<Kelbrin::Framework::Provider::TapResearch::TapResearchSettings>();
    // Built while the model and the settings are still empty. The constructor's body fills them
    // afterwards through the shared pointers, so the service sees the values without being made
    // again.
    std::shared_ptr<TapResearchService> surveys =
        std::make_shared<TapResearchService>(surveyProvider, user, profile, surveyModel, surveySettings, nullptr);
    std::shared_ptr<Support::Fakes::FakeTapjoyProvider> offerProvider = std::make_shared<Support::Fakes::FakeTapjoyProvider>();
    std::shared_ptr<TapjoyModel> offerModel = std::make_shared<TapjoyModel>();
    std::shared_ptr<Kelbrin::Framework::Provider::Tapjoy::TapjoySettings> offerSettings =
        std::make_shared<Kelbrin::Framework::Provider::Tapjoy::TapjoySettings>();
    std::shared_ptr<Support::Fakes::FakePartnerExchanges> server = std::make_shared<Support::Fakes::FakePartnerExchanges>();
    // The wallet is made in place because no test looks at it; whatever a test scripts or reads
    // has a member of its own.
    std::shared_ptr<TapjoyService> offers = std::make_shared<TapjoyService>(
        offerProvider, offerModel, server, nullptr, std::make_shared<Framework::Wallet::Wallet>(), profile, user,
        offerSettings);
    std::shared_ptr<Support::Fakes::FakeScreenDialogs> screenDialogs = std::make_shared<Support::Fakes::FakeScreenDialogs>();
    std::shared_ptr<Support::Fakes::FakeVibrationService> vibration = std::make_shared<Support::Fakes::FakeVibrationService>();
    std::shared_ptr<Support::Fakes::FakeMarketplaceService> marketplace =
        std::make_shared<Support::Fakes::FakeMarketplaceService>();
};

TEST_F(PartnerButtonTest, TheSurveyButtonShowsWhileASurveyIsReadyAndATapOpensTheWall)
{
    TapResearchButtonView& view = Make(PartnerButtonTemplates::TapResearchButton());
    // Switched on by hand, so that finding it off after the step proves the view hid itself and
    // was not simply inactive from the start.
    view.GetGameObject().SetActive(true);
    Step();
    EXPECT_FALSE(view.GetGameObject().ActiveSelf()) << "no survey is ready yet";
    // The button has to react inside the event: it is checked before any frame runs.
    surveyProvider->Raise(SurveyStatus::PlacementOnContentReady);
    ASSERT_TRUE(view.GetGameObject().ActiveSelf());
    // One frame with the button showing before the tap, which aims at its place on the screen.
    Step();
    Tap(RectOf(view.GetGameObject()));
    // Compares the whole list of calls, so a second opening from one tap would fail as well as a
    // wrong id.
    EXPECT_EQ(surveyProvider->calls.Of("ShowContent"), std::vector<std::string>{std::string("ShowContent(") + SurveyTag + ")"});
    EXPECT_EQ(events->calls.Of("TrackTapResearchClick"), std::vector<std::string>{"TrackTapResearchClick(FreeGems)"});
    // The readiness is followed both ways: when the survey goes, the button goes with it.
    surveyProvider->Raise(SurveyStatus::PlacementContentUnavailable);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
}

TEST_F(PartnerButtonTest, TheOfferWallButtonShowsOnceTheWallIsAvailableAndOpensItBehindTheLoader)
{
    TapJoyView& view = Make(PartnerButtonTemplates::TapJoyButton());
    Step();
    // This view switches its select button and not its own object, so the checks look at the
    // button's object. The reference stays good because the button is hidden, not destroyed.
    GameObject& button = view.selectButton->GetGameObject();
    EXPECT_FALSE(button.ActiveSelf()) << "not connected yet";
    // Raises the start level to 4 with the player still at 3, so a connection alone must not be
    // enough.
    offerModel->UpdateModel({true, 4});
    offerProvider->Raise(OfferStatus::SetUserIDSuccess);
    EXPECT_FALSE(button.ActiveSelf()) << "connected, but below the start level";
    // Setting the field raises no event, so nothing has told the view yet. Calling Initialize
    // again makes it check anew: 4 against a start level of 4 passes.
    profile->level = 4;
    view.Initialize();
    ASSERT_TRUE(button.ActiveSelf()) << "the free-gems menu's check finds the level reached";

    Step();
    Tap(RectOf(button));
    EXPECT_EQ(events->calls.Of("TrackTapjoyClick"), std::vector<std::string>{"TrackTapjoyClick(FreeGems)"});
    EXPECT_EQ(vibration->calls.Count("LightTouch"), 1);
    // The placement's load is still open at this point, and the loader stays up until EndLoad
    // answers it.
    EXPECT_TRUE(screenDialogs->loaderShown);
    EXPECT_EQ(offerProvider->calls.Of("LoadPlacement"), std::vector<std::string>{"LoadPlacement(OfferWall)"});
    // False ends the load as failed. The loader is looked at one frame later and must be gone
    // although no wall opened.
    offerProvider->EndLoad(false);
    Step();
    EXPECT_FALSE(screenDialogs->loaderShown) << "a failed load takes the loader away";
}

TEST_F(PartnerButtonTest, TheMarketplaceButtonShowsFromItsUnlockLevelOnAndATapOpensTheSite)
{
    // Reads the level each time it is asked, so the test steers the answer by changing the
    // profile.
    marketplace->enableBankButton = [this] { return profile->level >= 5; };
    profile->level = 4;
    ZUDAMarketplaceButtonView& view = Make(PartnerButtonTemplates::ZUDAMarketplaceButton());
    Step();
    GameObject& button = view.selectButton->GetGameObject();
    EXPECT_FALSE(button.ActiveSelf()) << "level 4, unlocked at 5";
    // An event at level 4 makes the view ask again; the answer is still no, so the button must not
    // show merely because a level change arrived.
    profile->levelChanged.OnNext({4, {}});
    EXPECT_FALSE(button.ActiveSelf());
    // The profile is changed before the event goes out, because the condition reads the profile's
    // level and not the number in the event.
    profile->level = 5;
    profile->levelChanged.OnNext({5, {}});
    ASSERT_TRUE(button.ActiveSelf());
    // From here the condition says no at any level. The next event would hide a button that simply
    // followed the condition.
    marketplace->enableBankButton = [] { return false; };
    profile->levelChanged.OnNext({6, {}});
    EXPECT_TRUE(button.ActiveSelf()) << "once shown it stays";

    Step();
    Tap(RectOf(button));
    EXPECT_EQ(events->calls.Of("TrackZudaClick"), std::vector<std::string>{"TrackZudaClick(FreeGems)"});
    EXPECT_EQ(marketplace->calls.Of("OpenMarketplace"), std::vector<std::string>{"OpenMarketplace()"});
}

// Both buttons side by side as the free-gems menu will hold them, and the start-up exchange's
// gift dialog for 250 diamonds.
TEST_F(PartnerButtonTest, TheButtonsAndTheStartUpGiftDialogAsThePlayerSeesThem)
{
    // Both statuses are raised before the buttons exist, the other way round from the tests above:
    // each button has to pick up the current state when it is made, without an event of its own.
    surveyProvider->Raise(SurveyStatus::PlacementOnContentReady);
    offerProvider->Raise(OfferStatus::SetUserIDSuccess);
    TapResearchButtonView& survey = Make(PartnerButtonTemplates::TapResearchButton());
    TapJoyView& offer = Make(PartnerButtonTemplates::TapJoyButton());
    // The offsets of 170 to either side keep the buttons from covering each other in the one
    // frame.
    RectOf(survey.GetGameObject()).SetAnchoredPosition({-170.0f, 0.0f});
    RectOf(offer.GetGameObject()).SetAnchoredPosition({170.0f, 0.0f});
    Frames(3);
    ASSERT_TRUE(survey.GetGameObject().ActiveSelf());
    // Asserted before the picture is compared, so a hidden button is reported as such and not as a
    // frame that differs.
    ASSERT_TRUE(offer.selectButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(LooksLike("partner-buttons"));
    // Destroyed at once and not at the end of a frame, so neither button is left behind the dialog
    // made next.
    Object::DestroyImmediate(survey.GetGameObject());
    Object::DestroyImmediate(offer.GetGameObject());

    using Drapo::ApplicationCore::Service::Tapjoy::ShowTapJoyExchangeService;
    Drapo::Api::Rewards::GiftDialogModel model;
    // The diamond entry's 20 and 270 lie 250 apart, which is the dialog's amount; the partner
    // credit's entry has the same 250 beside a 0.
    model.Gifts = ShowTapJoyExchangeService::GiftsOf(std::vector<Drapo::Shared::Models::Events::BalanceUpdateEvent>{
        {20, 270, Currency::Diamond}, {250, 0, Currency::Tapjoy}});
    model.Header = "Reward";
    model.Body = "Your offer reward has arrived.";
    auto& dialog = Make(Drapo::PresentationLayer::Views::Gifts::GiftTemplates::Dialog());
    // Show's task is complete as soon as it returns; the dialog's entrance still needs the frames
    // that follow.
    ASSERT_TRUE(dialog.Show(model).IsCompletedSuccessfully());
    // 150 frames of 16 ms are 2.4 seconds, enough for the dialog to come to rest before its frame
    // is compared.
    loop.Frames(150, 16);
    ASSERT_EQ(dialog.gridView->Active().size(), 2u);
    EXPECT_TRUE(LooksLike("offer-wall-gift-dialog"));
}

} // namespace
} // namespace ViewTests
