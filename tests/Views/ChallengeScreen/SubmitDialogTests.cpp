// The submit dialog as the transitions show, animate and wait for it through the dialog registry:
// what it draws of a challenge and the look (texts, entering reward, rows, value), its close by the
// player or at the end of the challenge's submissions, the after-submission sequence with and
// without a video, and how it looks.

#include "Framework/Dialogs/DialogCanvasTemplate.h"
#include "Framework/Dialogs/SettingsDialoguesSystem.h"
#include "Framework/Timers/TimeConvertorService.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/RichText.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Services/Analytics/AnalyticsFakes.h"
#include "Services/DressUp/BonusService.h"
#include "Services/DressUp/Look.h"
#include "Services/User/SelectedChallengeService.h"
#include "Support/DressUp/FakeCatalogue.h"
#include "Support/Economy/FakeTutorialEvents.h"
#include "Support/Fakes/Advertising/FakeAdvertisingProvider.h"
#include "Support/Fakes/Advertising/FakeAdvertisingService.h"
#include "Support/Fakes/Analytics/FakeGameEvents.h"
#include "Support/Fakes/Checkout/FakeCheckoutService.h"
#include "Support/Fakes/CurrencyView/FakeCurrencyViewService.h"
#include "Support/Fakes/Device/FakeVibrationService.h"
#include "Support/Fakes/DressUp/FakeDressCodeService.h"
#include "Support/Fakes/DressUp/FakeDressUpService.h"
#include "Support/Fakes/DressUp/FakeImageCache.h"
#include "Support/Fakes/FeatureFlag/FakeFeatureFlagService.h"
#include "Support/Fakes/Rewards/FakeExtraRewardsFlowService.h"
#include "Support/Fakes/Routing/FakeRouters.h"
#include "Support/Fakes/Screenshot/FakeScreenshotService.h"
#include "Support/Fakes/TimeSynchronizer/FakeTimeSync.h"
#include "Support/Fakes/Timers/FakeChallengeNotificationService.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Support/RewardViewTestSupport.h"
#include "Views/Advertising/AdvertisingTemplates.h"
#include "Views/ChallengeScreen/Submit/SubmitDialog.h"
#include "Views/ChallengeScreen/Submit/SubmitDialogAnimationCommand.h"
#include "Views/ChallengeScreen/Submit/SubmitDialogTemplates.h"
#include "Views/ChallengeScreen/Submit/SubmitDialogTexts.h"
#include "Views/DressUp/DressUpSceneContentHolderView.h"
#include "Views/Routing/ChallengeDialogs.h"

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::ChallengeScreen::Submit;
using Drapo::ApplicationLayer::CurrencyView::CurrencyViewState;
using Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel;
using Drapo::Shared::Models::Rewards::Responses::ChallengeModel;
using EventType = Framework::Advertising::AdvertisingService::RewardedVideoEventType;
using ChallengePtr = std::shared_ptr<const ChallengeModel>;

// Builds one piece of clothing with just the fields set here; the rest keep the model's defaults.
// It is returned as a pointer to const, the form in which a look holds its clothes.
std::shared_ptr<const ShortClothesModel> Item(int id, int subCategory, int price)
{
    auto item = std::make_shared<ShortClothesModel>();
    item->Id = id;
    item->SubCategoryId = subCategory;
    item->Price = price;
    return item;
}

// Fixture that drives the submit dialog as the transitions do, through the ChallengeDialogs
// adapter and a real dialog system. The bonus, time text and selected challenge services are real;
// most other services are fakes whose recorded calls the tests read back.
class SubmitDialogTest : public RewardViewTest
{
protected:
    SubmitDialogTest()
    {
        Drapo::ApplicationLayer::API::UrlPathUtils::SetChallengeCardImageFormat("pic://challenge/{0}");
        Drapo::ApplicationLayer::API::UrlPathUtils::SetChallengeBackgroundImageFormat("pic://background/{0}");
        // The size of 200 by 100 matters: the dialog takes its proportions from this picture, and
        // a test expects 2.0.
        rewards.pictures->Store("pic://challenge/7", {120, 170, 230, 255}, 200, 100);
        rewards.pictures->Store("pic://background/7", {250, 220, 180, 255}, 60, 100);
        // The texts that the tests compare come from here. The time entries hold only the plural
        // forms, which is enough for a result such as 3 h.
        rewards.localization->sheet["En"] = {
            {"Time/DayPlural", "{value} d"},
            {"Time/HourPlural", "{value} h"},
            {"Time/MinutePlural", "{value} min"},
            {"Time/SecondPlural", "{value} s"},
            {SubmitDialog::MessageKey, "Results in {time}"},
            {SubmitDialog::SendLookKey, "Send your look and get {0}"},
            {LookValue::PiecesKey, "pieces"},
            {"DialogPopups/Great look", "Great look"},
            {"DialogPopups/Awesome stuff", "Awesome stuff"},
            {"DialogPopups/Nice design!", "Nice design!"},
            {"DialogPopups/Cool look!", "Cool look!"},
            {"DialogPopups/Good job!", "Good job!"},
            {"UI/GetFreeGems", "Get {0} free gems"},
        };
        // Paired with Dispose in the destructor. It comes after the sheet is filled, so the
        // converter starts with its texts in place.
        timeConvertor->Initialize();
        tutorial->Finish();
        // The synchronised time begins at Start, the same moment from which Challenge counts its
        // dates, so the time to the results is the same on each run.
        timeSync->FollowClock(Start, loop.Clock());
        provider->canShow = true;
        // The amount of 5 is what the video card later shows as Get 5 free gems.
        provider->infos[Advertising::ExtraRewardPlacement] = {Advertising::ExtraRewardPlacement, "Diamonds", 5};

        // The look: three clothes worth 1200 (worn before), 300 and 0.
        dressUp->look = std::make_shared<Network::Data::Look>(
            std::vector<Network::Data::Look::ClothesPtr>{Item(1, 11, 1200), Item(2, 12, 300), Item(3, 13, 0)});
        // Marks the dress with id 1 as worn before. Its 1200 outweighs the 300 of the others,
        // which keeps the unworn bonus at zero in the rows' test.
        userClothes->dirty.insert(1);
        // The first condition is met with one of one, the second has none of two. The spaces in
        // the first name and the markup in the second exercise how the line is written.
        dressCode->counters = {{1, 1, "Little black dress"}, {0, 2, "<b>Hat</b>"}};

        rewards.pools->Bind(SubmitDialogTemplates::CheckMark());
        rewards.pools->Bind(SubmitDialogTemplates::Bonus());
        container.Bind<Drapo::ApplicationLayer::DressUpServices::IImageCacheService>().FromInstance(imageCache);
        container.Bind<Drapo::Api::Analytics::ITutorialEventsService>().FromInstance(tutorialEvents);
        container.Bind<Drapo::ApplicationLayer::Tutorial::ITutorialService>().FromInstance(tutorial);
        container.Bind<Framework::Timers::ITimeConvertorService>().FromInstance(timeConvertor);
        container.Bind<Framework::Core::TimeSynchronizer::ITimeSync>().FromInstance(timeSync);
        container.Bind<Drapo::ApplicationLayer::CurrencyView::ICurrencyViewService>().FromInstance(currencyView);
        container.Bind<Framework::Timers::IChallengeNotificationService>().FromInstance(notifications);
        container.Bind<Drapo::Api::Rewards::IExtraRewardsFlowService>().FromInstance(extraRewards);
        container.Bind<Drapo::ApplicationLayer::UserServices::ISelectedChallengeService>().FromInstance(selected);
        // The real bonus service over the fake wardrobe, so the bonus values in the rows are truly
        // calculated from the look.
        container.Bind<Drapo::ApplicationLayer::DressUpServices::IBonusService>().FromInstance(bonuses);
        container.Bind<Drapo::DressUpServices::IDressUpService>().FromInstance(dressUp);
        container.Bind<Drapo::DressUpServices::IDressCodeService>().FromInstance(dressCode);
        // The send button's presenter and the share button.
        container.Bind<Drapo::ApplicationLayer::Routing::ISubmitRouter>().FromInstance(submitRouter);
        container.Bind<Drapo::ApplicationLayer::Routing::ICheckoutRouter>().FromInstance(checkoutRouter);
        container.Bind<Drapo::ApplicationLayer::Checkout::ICheckoutService>().FromInstance(checkout);
        container.Bind<Framework::Device::IVibrationService>().FromInstance(vibration);
        container.Bind<Framework::Screenshot::IScreenshotService>().FromInstance(shots);
        container.Bind<Drapo::Api::Analytics::IGameEventsService>().FromInstance(gameEvents);
        container.Bind<Drapo::Api::Analytics::IAnalyticService>().FromInstance(analytics);
        // The camera is bound under an id, and as an unowned instance: it belongs to the scene,
        // and the container must not destroy it.
        GameObject& cameraObject = GameObject::Create("SpriteCamera");
        container.Bind<Camera>().WithId("SpriteCamera").FromUnownedInstance(cameraObject.AddComponent<Camera>());
        // The video card.
        container.Bind<Drapo::ApplicationLayer::Advertising::IAdvertisingProvider>().FromInstance(provider);
        container.Bind<Framework::Advertising::AdvertisingService::IAdvertisingService>().FromInstance(advertising);
        container.Bind<Drapo::Api::FeatureFlag::IFeatureFlagService>().FromInstance(flags);

        // The map holds this one dialog. The map and the container are both filled before the
        // dialog system is created over them.
        prefabs->prefabs = {Framework::Dialogs::DialogPrefab::Of(SubmitDialogTemplates::Dialog())};
        dialogues = std::make_shared<Framework::Dialogs::SettingsDialoguesSystem>(
            container, prefabs, Framework::Dialogs::DialogCanvasTemplate::Create(), Platform::DefaultLoggerShared());
        // The adapter takes the base type of the dialog system, while the fixture keeps the
        // derived pointer for Loaded and ClearAll.
        adapter = std::make_shared<Drapo::PresentationLayer::Views::Routing::ChallengeDialogs>(
            std::static_pointer_cast<Framework::Dialogs::DialoguesSystem>(dialogues), Platform::DefaultLoggerShared(),
            nullptr);
        loop.Step();
    }
    // The dialogs go first, while the services they use are still alive, and the time converter is
    // disposed after them. The members are destroyed only after this body.
    ~SubmitDialogTest() override
    {
        dialogues->ClearAll();
        timeConvertor->Dispose();
    }

    // A challenge that is running at Start. Each call makes a new object with the same id, and the
    // entering amount is the one part a test varies; 0 means nothing is given for entering.
    ChallengePtr Challenge(int entering = 50)
    {
        auto challenge = std::make_shared<ChallengeModel>();
        challenge->Id = 7;
        // The tags in the name are there to show that a title is displayed as written and not read
        // as formatting.
        challenge->Name = std::string("Garden <b>party</b>");
        challenge->EnteringRewardAmount = entering;
        challenge->EnteringRewardCurrency = Currency::Diamond;
        const Platform::DateTimeOffset now(Start);
        // Started an hour ago, with voting five hours ahead, so submissions are open at Start.
        challenge->StartDate = now - Platform::TimeSpan::FromHours(1);
        challenge->VotingDate = now + Platform::TimeSpan::FromHours(5);
        // Half a minute short of three hours away; the results a minute later.
        challenge->CompletionDate = now + Platform::TimeSpan::FromMinutes(179) + Platform::TimeSpan::FromSeconds(30);
        // The challenge is made the selected one as well as returned, so the dialog's parts that
        // ask the service see the same object as the one passed to Show.
        selected->SetSelectedChallenge(challenge);
        return challenge;
    }

    // Shown through the transitions' adapter, its fades played out.
    SubmitDialog& Show(ChallengePtr challenge)
    {
        // The task must be complete before a single frame has run. The frames that follow are for
        // the fades.
        auto shown = adapter->ShowSubmitDialog(std::move(challenge));
        EXPECT_TRUE(shown.IsCompletedSuccessfully());
        loop.Frames(40, 10);
        return Dialog();
    }
    // Fetches the dialog from the registry, where the same instance is kept between shows. The
    // tests depend on this when they hold a reference over several shows.
    SubmitDialog& Dialog()
    {
        auto got = dialogues->Get<SubmitDialog>();
        EXPECT_TRUE(got.IsCompletedSuccessfully());
        return *got.Result().Get();
    }
    // A reference that is not set counts as inactive, so a missing part fails an expectation of
    // true instead of being dereferenced.
    static bool Active(const Ref<GameObject>& object) { return object && object->ActiveSelf(); }
    // The same for a component, by the object it sits on. The overload above is preferred for a
    // GameObject, which has no GetGameObject to ask.
    template <typename T> static bool Active(const Ref<T>& component)
    {
        return component && component->GetGameObject().ActiveSelf();
    }
    // Closed means both: the dialog no longer reports itself as showing and its object is switched
    // off. During the fade out neither has happened yet.
    static bool Closed(SubmitDialog& dialog) { return !dialog.IsShowing() && !dialog.GetGameObject().ActiveSelf(); }
    // The transitions' animation, then the wait for the close.
    Platform::Task<> Animate()
    {
        // The animation is started before the wait is taken, in the order of the transitions. The
        // task is returned unfinished in the usual case, and the caller decides when it should be
        // complete.
        adapter->StartSubmitDialogAnimation();
        auto closed = adapter->WaitSubmitDialogClose();
        loop.Frames(40, 10);
        return closed;
    }
    // Plays the part of the video provider: it reports an event for the placement of the extra
    // reward, the one the video card offers.
    void Raise(EventType type) { provider->changes.OnNext({type, Advertising::ExtraRewardPlacement}); }

    using Advertising = Drapo::PresentationLayer::Views::Advertising::AdvertisingTemplates;
    // Constant and in UTC, so no result depends on the day or the time zone of the machine. The
    // constructor and Challenge both count from it.
    const Platform::DateTime Start{2026, 5, 1, 12, 0, 0, Platform::DateTimeKind::Utc};
    // Built from the base class's localization, which exists by then because a base is constructed
    // before the members of the derived class.
    std::shared_ptr<Framework::Timers::TimeConvertorService> timeConvertor =
        std::make_shared<Framework::Timers::TimeConvertorService>(rewards.localization);
    std::shared_ptr<Support::Fakes::FakeTimeSync> timeSync = std::make_shared<Support::Fakes::FakeTimeSync>();
    std::shared_ptr<Support::FakeTutorialEvents> tutorialEvents = std::make_shared<Support::FakeTutorialEvents>();
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = std::make_shared<Support::Fakes::FakeTutorialService>();
    std::shared_ptr<Support::Fakes::FakeCurrencyViewService> currencyView =
        std::make_shared<Support::Fakes::FakeCurrencyViewService>();
    std::shared_ptr<Support::Fakes::FakeImageCache> imageCache = std::make_shared<Support::Fakes::FakeImageCache>();
    std::shared_ptr<Support::Fakes::FakeChallengeNotificationService> notifications =
        std::make_shared<Support::Fakes::FakeChallengeNotificationService>();
    std::shared_ptr<Support::Fakes::FakeExtraRewardsFlowService> extraRewards =
        std::make_shared<Support::Fakes::FakeExtraRewardsFlowService>();
    std::shared_ptr<Drapo::ApplicationLayer::UserServices::SelectedChallengeService> selected =
        std::make_shared<Drapo::ApplicationLayer::UserServices::SelectedChallengeService>();
    std::shared_ptr<DressUpFakes::FakeUserClothes> userClothes = std::make_shared<DressUpFakes::FakeUserClothes>();
    // Must stay below userClothes: members are initialised in the order of their declaration, and
    // this initialiser reads that pointer.
    std::shared_ptr<Drapo::ApplicationLayer::DressUpServices::BonusService> bonuses =
        std::make_shared<Drapo::ApplicationLayer::DressUpServices::BonusService>(userClothes);
    std::shared_ptr<Support::Fakes::FakeDressUpService> dressUp = std::make_shared<Support::Fakes::FakeDressUpService>();
    std::shared_ptr<Support::Fakes::FakeDressCodeService> dressCode = std::make_shared<Support::Fakes::FakeDressCodeService>();
    std::shared_ptr<Support::Fakes::FakeSubmitRouter> submitRouter = std::make_shared<Support::Fakes::FakeSubmitRouter>();
    std::shared_ptr<Support::Fakes::FakeCheckoutRouter> checkoutRouter = std::make_shared<Support::Fakes::FakeCheckoutRouter>();
    std::shared_ptr<Support::Fakes::FakeCheckoutService> checkout = std::make_shared<Support::Fakes::FakeCheckoutService>();
    std::shared_ptr<Support::Fakes::FakeVibrationService> vibration = std::make_shared<Support::Fakes::FakeVibrationService>();
    std::shared_ptr<Support::Fakes::FakeScreenshotService> shots = std::make_shared<Support::Fakes::FakeScreenshotService>();
    std::shared_ptr<Support::Fakes::FakeGameEvents> gameEvents = std::make_shared<Support::Fakes::FakeGameEvents>();
    std::shared_ptr<AnalyticsTests::RecordingAnalytics> analytics = std::make_shared<AnalyticsTests::RecordingAnalytics>();
    std::shared_ptr<Support::Fakes::FakeAdvertisingProvider> provider = std::make_shared<Support::Fakes::FakeAdvertisingProvider>();
    std::shared_ptr<Support::Fakes::FakeAdvertisingService> advertising = std::make_shared<Support::Fakes::FakeAdvertisingService>();
    std::shared_ptr<Support::Fakes::FakeFeatureFlagService> flags = std::make_shared<Support::Fakes::FakeFeatureFlagService>();
    std::shared_ptr<Framework::Dialogs::DialoguesPrefabMap> prefabs = std::make_shared<Framework::Dialogs::DialoguesPrefabMap>();
    // Empty until the constructor's body makes it, since it needs the bound container and the
    // filled map. The same goes for the adapter below.
    std::shared_ptr<Framework::Dialogs::SettingsDialoguesSystem> dialogues;
    std::shared_ptr<Drapo::PresentationLayer::Views::Routing::ChallengeDialogs> adapter;
};

TEST_F(SubmitDialogTest, TheDialogDrawsTheChallengeTheRewardTheTimeToTheResultsAndTheTutorialsVariant)
{
    struct Case
    {
        const char* name;
        bool tutorial;
        int entering;
        bool gift;
    };
    // The two rows are opposites in each respect: outside the tutorial with a reward, and inside
    // it without one. The parts compared below therefore have to switch both ways.
    for (const Case& test : {Case{"after the tutorial, 50 diamonds", false, 50, true},
                             Case{"in the tutorial, nothing for entering", true, 0, false}})
    {
        SCOPED_TRACE(test.name);
        tutorial->available = test.tutorial;
        // The records of the previous pass are dropped, so the exact comparisons below see one
        // show and no more.
        imageCache->calls.Clear();
        currencyView->states.clear();
        auto& dialog = Show(Challenge(test.entering));
        EXPECT_TRUE(dialog.IsShowing());
        // Compared with the escaped name, so the tags appear as letters and do not make the word
        // bold.
        EXPECT_EQ(dialog.title->Text(), Platform::Engine::RichText::Escape("Garden <b>party</b>"));
        // The {0} of the sheet's text becomes the currency's sprite and the amount in one coloured
        // run. The line is written for an amount of 0 too, though the gift is then hidden.
        EXPECT_EQ(dialog.reward->Text(),
                  "Send your look and get <color=#FFE03D><size=90%><sprite=1 color=#FFE03DFF></size>" +
                      std::to_string(test.entering) + "</color>");
        EXPECT_EQ(Active(dialog.giftView), test.gift);
        if (test.gift)
        {
            const auto& shown = dialog.giftView->CurrentViewModel();
            EXPECT_EQ(shown.Reward.Currency, Currency::Diamond);
            EXPECT_EQ(shown.Reward.CurrencyAmount, 50);
            EXPECT_FALSE(shown.ShowStars());
        }
        // A fresh picture of the model: the old one forgotten, then taken again.
        EXPECT_EQ(imageCache->calls.All(), (std::vector<std::string>{"ResetGirlScreenShot()", "Girl()"}));
        EXPECT_EQ(dialog.girlRawImage->Texture(), imageCache->girl);
        // One change of state, to the full currency view. Any second change during the show would
        // make the list longer and fail.
        EXPECT_EQ(currencyView->states, std::vector<CurrencyViewState>{CurrencyViewState::Full});
        // The message and the praise belong to the normal case, the great job text and the waves
        // to the tutorial; the two groups are never on together.
        EXPECT_EQ(Active(dialog.message), !test.tutorial);
        EXPECT_EQ(Active(dialog.congratsText), !test.tutorial);
        EXPECT_EQ(Active(dialog.greatJobText), test.tutorial);
        EXPECT_EQ(Active(dialog.tutorialWaves), test.tutorial);
        if (!test.tutorial)
        {
            // The completion is 179 minutes and 30 seconds away. With the added minute that makes
            // 180 and a half minutes, which reads as 3 h.
            EXPECT_EQ(dialog.message->Text(), "Results in 3 h") << "the results a minute after the completion";
            // The praise is drawn from several texts, so it can only be checked for not being
            // empty.
            EXPECT_NE(dialog.congratsText->Text(), "");
        }
        // Closes at once, without fades to wait for, so the next row opens the dialog from a
        // closed state.
        dialog.HideWithoutAnimation();
    }
    // Two shows, two reports: the opening is tracked outside the tutorial as well as in it.
    EXPECT_EQ(tutorialEvents->calls.Count("TrackTutorialLookCompletedScreenOpen"), 2);
    // The card picture sets the proportions it is shown in.
    EXPECT_FLOAT_EQ(Dialog().aspectRatioFitter->AspectRatio(), 2.0f);
}

TEST_F(SubmitDialogTest, TheRowsShowTheLooksBonusesDressCodeAndValueAndAreDrawnAgainOnEveryShow)
{
    auto& dialog = Show(Challenge());
    // The true includes inactive objects in the search, so the panel is found whatever state its
    // object is in.
    auto* bonusPanel = dialog.GetGameObject().GetComponentInChildren<BonusItems>(true);
    ASSERT_NE(bonusPanel, nullptr);
    // The second turn looks at the same panel after a close and a new show. Rows that were added
    // without returning the old ones would give four.
    for (int show = 0; show < 2; ++show)
    {
        SCOPED_TRACE(show);
        const auto& rows = bonusPanel->Shown();
        ASSERT_EQ(rows.size(), 2u) << "the rows of the show before are given back";
        EXPECT_EQ(rows[0]->checkMarkItem->label->Text(), "Season Bonus");
        EXPECT_EQ(rows[0]->value->Text(), "0.4");
        EXPECT_TRUE(rows[0]->checkMarkItem->checkMark->ActiveSelf());
        // A reached bonus takes the finished colour and its check mark; one at zero takes the
        // other colour and no mark.
        EXPECT_EQ(rows[0]->value->Color(), rows[0]->finishedBonus);
        // The worn dress is worth more than the rest: no unworn bonus.
        EXPECT_EQ(rows[1]->checkMarkItem->label->Text(), "Unworn bonus");
        EXPECT_EQ(rows[1]->value->Text(), "0.0");
        EXPECT_FALSE(rows[1]->checkMarkItem->checkMark->ActiveSelf());
        EXPECT_EQ(rows[1]->plus->Color(), rows[1]->notFinishedBonus);
        EXPECT_TRUE(bonusPanel->title->ActiveSelf());

        auto* dressCodeRow = dialog.GetGameObject().GetComponentInChildren<DressCodeItems>(true);
        ASSERT_NE(dressCodeRow, nullptr);
        // The expected line comes from the same helper as the dialog's, so this proves that the
        // counters reached it. The next check looks at the text itself: non-breaking spaces keep a
        // condition's name on one line.
        EXPECT_EQ(dressCodeRow->requirements->Text(), SubmitDialogTexts::DressCodeLine(dressCode->counters));
        EXPECT_NE(dressCodeRow->requirements->Text().find("Little\u00A0black\u00A0dress"), std::string::npos);
        for (const auto& element : dressCodeRow->elements)
            EXPECT_TRUE(element->ActiveSelf());
        auto* value = dialog.GetGameObject().GetComponentInChildren<LookValue>(true);
        ASSERT_NE(value, nullptr);
        // 1200, 300 and 0 give 1,500 with a separator for the thousands, and the free piece is
        // counted among the three.
        EXPECT_EQ(value->itemValuedLabel->Text(), "3 pieces 1,500");
        // The dialog is shown again at the end of the second turn too, which is why it is hidden
        // once more after the loop.
        dialog.HideWithoutAnimation();
        Show(Challenge());
    }

    // A look without clothes nor conditions: no bonus row, no title, no dress-code line.
    dialog.HideWithoutAnimation();
    // Replaces the look on the fake itself. The dialog has to ask for it again on the next show,
    // or the old three pieces would remain.
    dressUp->look = std::make_shared<Network::Data::Look>();
    dressCode->counters.clear();
    Show(Challenge());
    // The pointer found at the start is still good, because the new show uses the same dialog
    // object.
    EXPECT_EQ(bonusPanel->Shown().size(), 2u) << "both bonuses are listed, at zero";
    EXPECT_EQ(bonusPanel->Shown()[0]->value->Text(), "0.0");
    auto* dressCodeRow = dialog.GetGameObject().GetComponentInChildren<DressCodeItems>(true);
    EXPECT_EQ(dressCodeRow->requirements->Text(), "");
    // With no conditions the text is empty and the parts around it are switched off too, so no
    // empty frame is left.
    for (const auto& element : dressCodeRow->elements)
        EXPECT_FALSE(element->ActiveSelf());
    EXPECT_EQ(dialog.GetGameObject().GetComponentInChildren<LookValue>(true)->itemValuedLabel->Text(), "0 pieces 0");
}

TEST_F(SubmitDialogTest, TheCloseButtonFadesItOutAndTheChallengesEndClosesItAtOnce)
{
    auto& dialog = Show(Challenge());
    // Taken while the dialog is open, so that its completion can be tied to the close that
    // follows.
    auto waited = adapter->WaitSubmitDialogClose();
    // Removes the state set by the show, which leaves only the one set by the click.
    currencyView->states.clear();
    dialog.cancelButton->OnClick().Invoke();
    // Checked before any frame has run: the currency view changes with the click itself and does
    // not wait for the fade.
    EXPECT_EQ(currencyView->states, std::vector<CurrencyViewState>{CurrencyViewState::WithoutTickets});
    loop.Step();
    EXPECT_TRUE(dialog.IsShowing()) << "still fading out";
    loop.Frames(80, 10);
    EXPECT_TRUE(Closed(dialog));
    EXPECT_TRUE(waited.IsCompletedSuccessfully());
    // The fade leaves the group transparent, so the next show has to restore it. The check after
    // that show proves that it does.
    EXPECT_FLOAT_EQ(dialog.viewCanvasGroup->Alpha(), 0.0f);

    // Shown again it is whole; the end of the submissions closes it without a frame.
    Show(Challenge());
    EXPECT_FLOAT_EQ(dialog.viewCanvasGroup->Alpha(), 1.0f);
    waited = adapter->WaitSubmitDialogClose();
    // No frame is run between the end of the submissions and the checks, so both the close and the
    // end of the wait must happen inside this call.
    notifications->End();
    EXPECT_TRUE(Closed(dialog));
    EXPECT_TRUE(waited.IsCompletedSuccessfully());
    // The old model stays for the next show.
    ASSERT_TRUE(dialog.HasOldModel());
    EXPECT_EQ(dialog.OldModel()->Id, 7);
}

TEST_F(SubmitDialogTest, WithoutAVideoTheResultTextShowsAndTheDialogWaitsForTheContinueButton)
{
    struct Case
    {
        const char* name;
        bool tutorial;
        int adsAsked;
    };
    // Both rows end without a video but for different reasons. In the tutorial the service is not
    // even asked, although it would refuse as well; outside it, it is asked once and says no.
    for (const Case& test : {Case{"in the tutorial the pacing is not asked", true, 0},
                             Case{"the pacing refuses a video", false, 1}})
    {
        SCOPED_TRACE(test.name);
        tutorial->available = test.tutorial;
        extraRewards->canShowAds = false;
        // The two rows share one fixture, so the counts have to start from nothing for each.
        extraRewards->calls.Clear();
        tutorialEvents->calls.Clear();
        auto& dialog = Show(Challenge());
        auto closed = Animate();
        // A vector made from a count and a value: a count of 0 gives an empty list, 1 gives a
        // single call with the placement's name.
        EXPECT_EQ(extraRewards->calls.Of("CanShowAds"),
                  std::vector<std::string>(test.adsAsked, "CanShowAds(" + std::string(Advertising::ExtraRewardPlacement) + ")"));
        EXPECT_TRUE(Active(dialog.submitResultText));
        EXPECT_TRUE(Active(dialog.fadeBg));
        EXPECT_FALSE(Active(dialog.adsStage));
        // The controls at the bottom have been faded away by the time the result text is up.
        EXPECT_FLOAT_EQ(dialog.bottomCanvasGroups[0]->Alpha(), 0.0f);
        EXPECT_EQ(tutorialEvents->calls.Count("TrackTutorialRewardScreenOpen"), 1);
        // A hundred further frames without a click show that no timer closes the dialog by itself.
        loop.Frames(100, 10);
        EXPECT_FALSE(closed.IsCompleted()) << "the dialog waits for the player";

        dialog.animateButton->OnClick().Invoke();
        // The button is locked within its own click, so a second press during the closing cannot
        // count the collect twice.
        EXPECT_FALSE(dialog.animateButton->Interactable());
        EXPECT_EQ(tutorialEvents->calls.Count("TrackTutorialRewardScreenClickCollect"), 1);
        loop.Frames(80, 10);
        EXPECT_TRUE(closed.IsCompletedSuccessfully());
        EXPECT_TRUE(Closed(dialog));
    }
}

TEST_F(SubmitDialogTest, TheVideoOfferEndsBySkipOrAWatchedVideoAndTheWatchButtonOnlyStartsTheVideo)
{
    extraRewards->canShowAds = true;
    // Both ends run on the same dialog, so the second pass also shows that the stage can be
    // offered again after a skip.
    for (bool watched : {false, true})
    {
        SCOPED_TRACE(watched ? "watched" : "skipped");
        provider->calls.Clear();
        auto& dialog = Show(Challenge());
        auto closed = Animate();
        SubmitDialogAdsStage& stage = *dialog.adsStage;
        ASSERT_TRUE(Active(dialog.adsStage));
        EXPECT_FALSE(Active(dialog.submitResultText));
        // The amount comes from the provider's entry for the placement, set to 5 in the fixture.
        EXPECT_EQ(stage.adsView->getText->Text(), "Get 5 free gems");
        if (watched)
        {
            // Pressing the button asks the provider for one video and nothing else. The stage
            // stays up until the provider reports events, which this test has to raise itself.
            stage.adsView->rewardedVideoButton->OnClick().Invoke();
            EXPECT_EQ(provider->calls.Count("ShowAd"), 1) << "the video starts";
            loop.Frames(40, 10);
            EXPECT_TRUE(dialog.IsShowing()) << "the stage waits for the video's close";
            // Opened and then Closed, the order in which a watched video reports. The sequence
            // goes on after the close.
            Raise(EventType::Opened);
            Raise(EventType::Closed);
        }
        else
        {
            // The skip needs no event from the provider, and the dialog closes the same way.
            stage.adsView->skipClickButton->OnClick().Invoke();
        }
        loop.Frames(100, 10);
        EXPECT_TRUE(closed.IsCompletedSuccessfully());
        EXPECT_TRUE(Closed(dialog));
        // The reference is still usable here, since closing switches the dialog's objects off and
        // does not destroy them.
        EXPECT_FALSE(stage.GetGameObject().ActiveSelf()) << "the stage is put away after its animation";
    }
}

TEST_F(SubmitDialogTest, TheChallengesEndDuringTheOfferClosesTheDialogAndEndsTheSequence)
{
    extraRewards->canShowAds = true;
    auto& dialog = Show(Challenge());
    auto closed = Animate();
    ASSERT_TRUE(Active(dialog.adsStage));
    // The sequence is in the middle of its offer at this point. Its wait must end inside this
    // call, as no frame is run before the checks.
    notifications->End();
    EXPECT_TRUE(closed.IsCompletedSuccessfully());
    EXPECT_TRUE(Closed(dialog));
    // The sequence ended quietly: a later show offers again.
    auto& again = Show(Challenge());
    EXPECT_TRUE(again.IsShowing());
    // The new sequence is left running on purpose. The offer is up after the frames in Animate,
    // and the fixture's destructor clears the dialog.
    Animate().Forget();
    EXPECT_TRUE(Active(again.adsStage));
}

TEST_F(SubmitDialogTest, AnAnimationCommandWithoutTheDialogLogsItsFailure)
{
    expectedErrors = {SubmitDialogAnimationCommand::FailureMessage, "Failed to find dialog"};
    // A second dialog system over an empty map, so looking up the submit dialog in it has to fail.
    // The fixture's own system would find it.
    auto none = std::make_shared<Framework::Dialogs::SettingsDialoguesSystem>(
        container, std::make_shared<Framework::Dialogs::DialoguesPrefabMap>(), Framework::Dialogs::DialogCanvasTemplate::Create(),
        Platform::DefaultLoggerShared());
    // The command is a temporary that is gone after this statement. Its failure must reach the log
    // and not the caller, and is looked for after a few frames.
    SubmitDialogAnimationCommand(none, Platform::DefaultLoggerShared()).Execute(Platform::Unit{});
    loop.Frames(5, 10);
    int failures = 0;
    for (const auto& line : logs.Lines())
        if (line.text.find(SubmitDialogAnimationCommand::FailureMessage) != std::string::npos)
            ++failures;
    // At least one line, since the check is about the failure being logged and not about how
    // often.
    EXPECT_GE(failures, 1);
    // The fixture's destructor clears its own system only, so this one is cleared here.
    none->ClearAll();
}

TEST_F(SubmitDialogTest, LeavingTheVotingSceneShowsTheDialogAgainOnlyWhenItShowedAChallenge)
{
    // The fixture keeps the dialog system out of the container. The view gets its services by
    // injection, so the binding has to be there before Inject is called on it.
    container.Bind<Framework::Dialogs::DialoguesSystem>().FromInstance(
        std::static_pointer_cast<Framework::Dialogs::DialoguesSystem>(dialogues));
    // The scenes are given this test's container and lose it again on the last line, because the
    // container is destroyed with the fixture.
    loop.Scenes().SetRootContainer(&container);
    loop.Scenes().RegisterScene("Voting", {});
    GameObject& screen = GameObject::Create("Screen");
    GameObject& girl = GameObject::Create("Girl");
    auto& holder = GameObject::Create("Holder").AddComponent<Drapo::PresentationLayer::Views::DressUp::DressUpSceneContentHolderView>();
    holder.canvas = Ref<GameObject>(screen);
    holder.girl = Ref<GameObject>(girl);
    container.Inject(holder);
    // Loads or unloads the voting scene and steps the loop until that is done. An ASSERT inside a
    // lambda leaves the lambda and not the test.
    auto voting = [this](bool load)
    {
        auto done = load ? loop.Scenes().LoadSceneAsync("Voting") : loop.Scenes().UnloadSceneAsync("Voting");
        ASSERT_TRUE(loop.RunUntil([&] { return done.IsCompleted(); }, 10));
        done.Result();
    };

    voting(true);
    // Loading the scene puts the screen away, and unloading it brings back both the screen and the
    // girl.
    EXPECT_FALSE(screen.ActiveSelf());
    voting(false);
    EXPECT_TRUE(screen.ActiveSelf() && girl.ActiveSelf());
    // Loaded looks without creating, unlike the Dialog helper, which would make the dialog and
    // spoil the check.
    EXPECT_EQ(dialogues->Loaded<SubmitDialog>(), nullptr) << "a dialog never made is not made for nothing";

    // Shown and closed (the player went voting from it), then shown again on the way back.
    auto& dialog = Show(Challenge());
    // The dialog is closed but keeps the challenge it showed, and that is what lets the way back
    // open it again.
    dialog.HideWithoutAnimation();
    // The first show took a picture as well; clearing here makes the count of 1 belong to the
    // return alone.
    imageCache->calls.Clear();
    voting(true);
    voting(false);
    // The return does not hand out a task to wait for, so the dialog gets forty frames to come up.
    loop.Frames(40, 10);
    EXPECT_TRUE(dialog.IsShowing());
    EXPECT_TRUE(dialog.GetGameObject().ActiveSelf());
    EXPECT_EQ(dialog.title->Text(), Platform::Engine::RichText::Escape("Garden <b>party</b>"));
    EXPECT_EQ(imageCache->calls.Count("ResetGirlScreenShot"), 1) << "with a fresh picture";
    dialog.HideWithoutAnimation();
    loop.Scenes().SetRootContainer(nullptr);
}

TEST_F(SubmitDialogTest, TheDialogAsThePlayerSeesIt)
{
    // The model's picture: a rose figure on a clear ground.
    imageCache->shot = std::make_shared<Platform::Engine::Texture2D>(44, 70);
    // The figure narrows from y 0 to y 69. At y 0 the limit is 630, which lets in 12 pixels on
    // each side of column 22; at y 69 it is 9, which leaves one on each side. The rest is fully
    // transparent.
    for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 44; ++x)
            imageCache->shot->SetPixel(x, y, (x - 22) * (x - 22) * 4 < (70 - y) * 9 ? Color32{214, 92, 140, 255}
                                                                                  : Color32{0, 0, 0, 0});
    auto& dialog = Show(Challenge());
    // One fixed praise, so that the picture does not depend on the draw.
    dialog.congratsText->SetText("Great look");
    loop.Frames(30, 16);
    EXPECT_TRUE(LooksLike("submit-dialog-open"));

    // Without a video the sequence stops at the result text and waits there for the player, which
    // gives a steady second picture of the same dialog.
    extraRewards->canShowAds = false;
    Animate().Forget();
    loop.Frames(30, 16);
    EXPECT_TRUE(LooksLike("submit-dialog-submitted"));
}

} // namespace
} // namespace ViewTests
