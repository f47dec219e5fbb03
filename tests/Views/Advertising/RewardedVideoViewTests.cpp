// The rewarded-video views made from their templates over the shared fakes of the ad front: the
// bank's free-diamonds block with its pacing button (states, countdown text, clicks), the plain
// ad button behind its feature switch, and the reward screens' card driven by its host's stages.

#include "Framework/Timers/TimeConvertorService.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Services/Analytics/GameEventsStub.h"
#include "Support/Fakes/Advertising/FakeAdvertisingProvider.h"
#include "Support/Fakes/Advertising/FakeAdvertisingService.h"
#include "Support/Fakes/Device/FakeVibrationService.h"
#include "Support/Fakes/FeatureFlag/FakeFeatureFlagService.h"
#include "Support/Fakes/TimeSynchronizer/FakeTimeSync.h"
#include "Support/RewardViewTestSupport.h"
#include "Support/TempFolder.h"
#include "Views/Advertising/AdvertisingTemplates.h"

#include <optional>

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::Advertising;
using Drapo::PresentationLayer::Presenters::Advertising::RewardedVideoStateType;
using Drapo::PresentationLayer::Views::ViewStages::ViewStage;
using EventType = Framework::Advertising::AdvertisingService::RewardedVideoEventType;
using Reaction = RewardedVideoWithCardView::ReactionType;
using State = RewardedVideoStateType;

// Overrides a single call of the stub and logs it with both arguments, so an entry reads like
// "TrackWatchVideo(IronSource, Bank)": the partner first, then the place the video was asked from.
class RecordingGameEvents final : public Drapo::Tests::GameEventsStub
{
public:
    void TrackWatchVideo(const std::string& partner, const std::string& place) override
    {
        calls.Record("TrackWatchVideo", partner, place);
    }
    Support::Fakes::CallLog calls;
};

// Binds one set of fakes for all the views a test makes, so an event pushed through the provider
// reaches each living view and a test can drive two of them at once. Time comes from the loop's
// clock: Step(1000) is one second of countdown.
class RewardedVideoViewTest : public RewardViewTest
{
protected:
    RewardedVideoViewTest()
    {
        // The preferences live in a folder made for this one test, so a wait saved by one test
        // cannot reach the next. The destructor closes them in its body, while the folder member
        // still exists.
        Platform::Engine::PlayerPrefs::Open(folder.Path());
        provider->canShow = true;
        // Sixty seconds of wait after a bank video. The countdown checks rest on this number: 60
        // right after the close, 59 one second later, active again after 60 steps of a second.
        provider->pacing[AdvertisingTemplates::BankPlacement] = 60.0f;
        // The amount 5 given here comes back in the card tests, both as the reward's amount and
        // inside "Get {0} free gems", which becomes "Get 5 free gems".
        provider->infos[AdvertisingTemplates::ExtraRewardPlacement] = {AdvertisingTemplates::ExtraRewardPlacement,
                                                                       "Diamonds", 5};
        // Timer() repeats the text "Next video in" literally, so a change to it here has to be
        // made there as well.
        auto& texts = rewards.localization->sheet["En"];
        texts["UI/GetFreeGems"] = "Get {0} free gems";
        texts[AdvertisingTemplates::NextVideoKey] = "Next video in";
        texts[AdvertisingTemplates::CaptionKey] = "Free diamonds";
        texts[AdvertisingTemplates::WatchKey] = "Watch a video";
        // The bindings must be in place before the first Make(). The card fixture below makes its
        // view in a member initializer, which runs right after this constructor and before its own
        // body.
        container.Bind<Drapo::ApplicationLayer::Advertising::IAdvertisingProvider>().FromInstance(provider);
        container.Bind<Framework::Advertising::AdvertisingService::IAdvertisingService>().FromInstance(advertising);
        container.Bind<Drapo::Api::Analytics::IGameEventsService>().FromInstance(events);
        container.Bind<Framework::Timers::ITimeConvertorService>().FromInstance(convertor);
        container.Bind<Framework::Core::TimeSynchronizer::ITimeSync>().FromInstance(timeSync);
        container.Bind<Drapo::Api::FeatureFlag::IFeatureFlagService>().FromInstance(flags);
        container.Bind<Framework::Device::IVibrationService>().FromInstance(vibration);
        // Both logs write into the one journal, because the order between a tracking call on one
        // fake and a show call on the other could not be read from two separate logs.
        provider->calls.Journal(&journal);
        events->calls.Journal(&journal);
    }
    // The logs let go of the journal while it still exists. It is declared last and so is
    // destroyed first of this class's members, before the fakes that were writing into it.
    ~RewardedVideoViewTest() override
    {
        provider->calls.Journal(nullptr);
        events->calls.Journal(nullptr);
        convertor->Dispose();
        Platform::Engine::PlayerPrefs::Close();
    }

    // Runs one step after making the block, so a test reads the state the view has settled on and
    // not the template's contents. The caller destroys the block itself when it needs the scene
    // empty again.
    FreeDiamondsBlock& MakeBlock()
    {
        FreeDiamondsBlock& block = Make(AdvertisingTemplates::FreeDiamonds());
        Step();
        return block;
    }
    // Searches by name alone, so it suits a test in which one living object bears that name.
    static GameObject& Named(const char* name)
    {
        GameObject* found = GameObject::Find(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Goes out to whoever listens to the provider, whatever the placement. Telling its own
    // placement from another's is left to the view, which is why the tests can send a card the
    // bank's events.
    void Raise(EventType type, const std::string& placement) { provider->changes.OnNext({type, placement}); }
    // Keeps the entries that begin with one of the two names, since rfind with position 0 matches
    // at the start alone, and leaves them in journal order. Other provider calls are dropped, so
    // the tests need not list them.
    std::vector<std::string> Shows() const
    {
        std::vector<std::string> shows;
        for (const auto& call : journal)
            if (call.rfind("ShowAd", 0) == 0 || call.rfind("TrackWatchVideo", 0) == 0)
                shows.push_back(call);
        return shows;
    }
    // Uses the same convertor as the view, so the tests check the number of seconds and the markup
    // around it, not how a time is written. FFD600 is the timer colour {1.0, 0.84, 0.0}.
    std::string Timer(double seconds)
    {
        return "Next video in<color=#FFD600> " + convertor->ConvertTimeForBank(seconds, true, true, true, true) +
               "</color>";
    }

    Support::TempFolder folder;
    std::shared_ptr<Support::Fakes::FakeAdvertisingProvider> provider = std::make_shared<Support::Fakes::FakeAdvertisingProvider>();
    std::shared_ptr<Support::Fakes::FakeAdvertisingService> advertising = std::make_shared<Support::Fakes::FakeAdvertisingService>();
    std::shared_ptr<RecordingGameEvents> events = std::make_shared<RecordingGameEvents>();
    std::shared_ptr<Framework::Timers::TimeConvertorService> convertor =
        std::make_shared<Framework::Timers::TimeConvertorService>(rewards.localization);
    // Tied to the loop's clock from the same start time, so stepping the loop moves the
    // synchronized time too and a minute's wait takes no real minute.
    std::shared_ptr<Support::Fakes::FakeTimeSync> timeSync =
        Support::Fakes::FakeTimeSync::Following(Support::EngineLoop::StartUtc(), loop.Clock());
    std::shared_ptr<Support::Fakes::FakeFeatureFlagService> flags = std::make_shared<Support::Fakes::FakeFeatureFlagService>();
    std::shared_ptr<Support::Fakes::FakeVibrationService> vibration = std::make_shared<Support::Fakes::FakeVibrationService>();
    std::vector<std::string> journal;
};

// Channels are rounded, not cut: 0.84 * 255 = 214.2 gives D6, and 0.1 * 255 = 25.5 gives 1A where
// cutting would give 19. In the last case -1 becomes 00 and 2 becomes FF. The alpha of 0.2 leaves
// no mark on the result.
TEST(RewardedVideoWithDelayViewTest, TheTimerColourIsSixUpperCaseHexDigitsOfTheClampedChannels)
{
    struct Case
    {
        Platform::Engine::Color color;
        const char* hex;
    };
    for (const Case& test : {Case{{1.0f, 0.84f, 0.0f, 1.0f}, "FFD600"}, Case{{0.1f, 0.5f, 1.0f, 0.2f}, "1A80FF"},
                             Case{{-1.0f, 2.0f, 0.0f, 1.0f}, "00FF00"}})
        EXPECT_EQ(RewardedVideoWithDelayView::HexColor(test.color), test.hex);
}

// Follows one full round: active, video asked for, sixty seconds of waiting, active again. In each
// state it checks the two labels, which take turns, and the background colour.
TEST_F(RewardedVideoViewTest, ThePacingButtonShowsEachStatesSettingsCountsDownAndAsksForAVideoOnlyWhileActive)
{
    FreeDiamondsBlock& block = MakeBlock();
    RewardedVideoWithDelayView& view = *block.rewardedVideoView;
    RectTransform& button = RectOf(view.GetGameObject());
    auto& background = *view.GetGameObject().GetComponent<Image>();
    GameObject& watch = Named("WatchLabel");
    Label& timer = *view.timerTextSettings.text;
    ASSERT_EQ(view.State(), State::Active);
    EXPECT_TRUE(watch.ActiveSelf());
    EXPECT_FALSE(timer.GetGameObject().ActiveSelf());
    EXPECT_EQ(background.Color(), (Color{0.93f, 0.29f, 0.55f, 1.0f}));

    // The tracking entry has to come before the show. In ShowAd the placement comes first, then
    // the place, then the partner.
    Tap(button);
    EXPECT_EQ(Shows(), (std::vector<std::string>{"TrackWatchVideo(IronSource, Bank)",
                                                 "ShowAd(BankFreeDiamonds, Bank, IronSource)"}));

    Raise(EventType::Opened, AdvertisingTemplates::BankPlacement);
    Raise(EventType::Closed, AdvertisingTemplates::BankPlacement);
    EXPECT_EQ(view.State(), State::Inactive);
    EXPECT_FALSE(watch.ActiveSelf());
    EXPECT_TRUE(timer.GetGameObject().ActiveSelf());
    // The full minute stands on the timer at once, before any step has run.
    EXPECT_EQ(timer.Text(), Timer(60));
    EXPECT_EQ(timer.Color(), Color::White());
    EXPECT_EQ(background.Color(), (Color{0.62f, 0.62f, 0.66f, 1.0f}));
    Step(1000);
    EXPECT_EQ(timer.Text(), Timer(59));

    // The first tap left two entries in the journal; without this the ignored tap could not be
    // told from them.
    journal.clear();
    Tap(button); // waiting: ignored
    EXPECT_TRUE(Shows().empty());

    // One second has already passed above, so 59 more make the full 60 and the button must be back
    // exactly here.
    for (int second = 0; second < 59; ++second)
        Step(1000);
    EXPECT_EQ(view.State(), State::Active);
    EXPECT_TRUE(watch.ActiveSelf());
    EXPECT_FALSE(timer.GetGameObject().ActiveSelf());
    EXPECT_EQ(background.Color(), (Color{0.93f, 0.29f, 0.55f, 1.0f}));
    Tap(button);
    // Two entries since the journal was cleared: one tracking call and one show, so the button
    // works again after a wait.
    EXPECT_EQ(Shows().size(), 2u);
}

TEST_F(RewardedVideoViewTest, TheBlocksCaptionAndButtonFollowWhetherAVideoCanBeOffered)
{
    for (bool loaded : {true, false})
    {
        SCOPED_TRACE(loaded);
        // Set before the block is made, because the block takes its first state from the
        // provider's answer and not from an availability event.
        provider->canShow = loaded;
        FreeDiamondsBlock& block = MakeBlock();
        GameObject& button = block.rewardedVideoView->GetGameObject();
        GameObject& caption = *block.text;
        EXPECT_EQ(button.ActiveSelf(), loaded);
        EXPECT_EQ(caption.ActiveSelf(), loaded);

        // From here both passes are alike: the provider could show a video, yet the pushed false
        // alone must hide the button and the caption.
        provider->canShow = true;
        provider->availability.OnNext(false);
        EXPECT_FALSE(block.rewardedVideoView->IsActive.Value());
        EXPECT_FALSE(button.ActiveSelf());
        EXPECT_FALSE(caption.ActiveSelf());

        provider->availability.OnNext(true);
        EXPECT_TRUE(button.ActiveSelf());
        EXPECT_TRUE(caption.ActiveSelf());
        EXPECT_EQ(block.rewardedVideoView->State(), State::Active);
        // The block goes before the next pass makes its own, otherwise two blocks would listen to
        // the same availability events.
        Object::Destroy(&block.GetGameObject());
        Step();
    }
}

// Both streams write into one list, so the test fixes not just which events come but which comes
// first. A host listening to both depends on that order.
TEST_F(RewardedVideoViewTest, TheFeatureSwitchedButtonTellsItsStateInTheOrderOfEachStateAndStaysHiddenWithTheSwitchOff)
{
    flags->incentivizedAdsButton = true;
    IncentivizedAdsButtonView& view = Make(AdvertisingTemplates::IncentivizedAdsButton());
    std::vector<std::string> order;
    auto adStates = view.AdStateChanged().Subscribe([&](const bool& shown) { order.push_back(shown ? "ad:true" : "ad:false"); });
    // The first value heard merely fills this and is not recorded, so the list holds later
    // announcements and not the value IsActive had at the subscription.
    std::optional<bool> last;
    auto activeStates = view.IsActive.AsObservable().Subscribe([&](const bool& active) {
        if (last.has_value())
            order.push_back(active ? "active:true" : "active:false");
        last = active;
    });
    Step();
    GameObject& button = *view.adsButton;
    EXPECT_EQ(order, std::vector<std::string>{"ad:true"}); // Active: IsActive was true already
    EXPECT_TRUE(button.ActiveSelf());
    EXPECT_TRUE(view.IsAvailable());

    order.clear();
    provider->availability.OnNext(false); // Disable: IsActive first
    EXPECT_EQ(order, (std::vector<std::string>{"active:false", "ad:false"}));
    EXPECT_FALSE(button.ActiveSelf());
    EXPECT_FALSE(view.IsAvailable());

    order.clear();
    Raise(EventType::Opened, AdvertisingTemplates::BankPlacement); // Inactive: the event first
    // IsActive turns true here although the button stays hidden: it stands for a video being on
    // offer at all, waiting included, while the ad event tells whether the button shows.
    EXPECT_EQ(order, (std::vector<std::string>{"ad:false", "active:true"}));
    EXPECT_FALSE(button.ActiveSelf());

    order.clear();
    provider->availability.OnNext(true); // Active: the event first
    // No "active:true" this time, because IsActive was already true during the wait.
    EXPECT_EQ(order, std::vector<std::string>{"ad:true"});
    EXPECT_TRUE(button.ActiveSelf());
    journal.clear();
    Tap(RectOf(button));
    // The same placement as the bank's button, but tracked under a place of its own, FreeGems.
    EXPECT_EQ(Shows(), (std::vector<std::string>{"TrackWatchVideo(IronSource, FreeGems)",
                                                 "ShowAd(BankFreeDiamonds, FreeGems, IronSource)"}));

    flags->incentivizedAdsButton = false;
    IncentivizedAdsButtonView& off = Make(AdvertisingTemplates::IncentivizedAdsButton());
    Step();
    // The run ends on true, which would bring the button up if the switch were not respected.
    for (bool available : {true, false, true})
        provider->availability.OnNext(available);
    Step();
    EXPECT_FALSE(off.GetGameObject().ActiveSelf());
}

// Plays the card's host: the tests call the stages and ShowAds() themselves and collect what the
// card answers. The subscription is declared after the list it writes to, so it is destroyed
// before it.
class RewardedVideoCardTest : public RewardedVideoViewTest
{
protected:
    RewardedVideoCardTest()
    {
        proceed = card.ProceedReaction().Subscribe([this](const Reaction& reaction) { reactions.push_back(reaction); });
        Step();
    }
    Label& Text() const { return *card.getText; }
    RectTransform& Button(const char* name) const { return RectOf(Named(name)); }

    // The name given to the template is the place the card's videos are tracked under, as in
    // "TrackWatchVideo(IronSource, Voting)".
    RewardedVideoWithCardView& card = Make(AdvertisingTemplates::Card("Voting"));
    std::vector<Reaction> reactions;
    Platform::Disposable proceed;
};

TEST_F(RewardedVideoCardTest, BeforeItsShowItOffersThePlacementsDiamondsOrLeavesItsContentsWithoutAVideo)
{
    // A marker text: if it is still there after the stage, the card has left its label alone.
    Text().SetText("as made");
    provider->canShow = false;
    card.Before(ViewStage::Show);
    EXPECT_EQ(Text().Text(), "as made");
    EXPECT_FALSE(card.smallCurrencyItemView->rewardCard->Reward().has_value());

    provider->canShow = true;
    card.Before(ViewStage::Show);
    EXPECT_EQ(Text().Text(), "Get 5 free gems");
    const auto& reward = card.smallCurrencyItemView->rewardCard->Reward();
    ASSERT_TRUE(reward.has_value());
    EXPECT_EQ(reward->Currency, Drapo::Shared::Models::Balance::Currency::Diamond);
    EXPECT_EQ(reward->CurrencyAmount, 5);
}

// The buttons are bound by After(Show) and released by Before(Hide), Before(Collect) or a tap on
// Watch. Each part of the test taps on one side of such a border.
TEST_F(RewardedVideoCardTest, ItsButtonsAnswerFromTheShowToTheHideOrCollectAndTellTheHostWhatThePlayerChose)
{
    card.Before(ViewStage::Show);
    Tap(Button("WatchButton")); // not bound yet
    Tap(Button("SkipButton"));
    EXPECT_TRUE(reactions.empty());

    card.After(ViewStage::Show);
    Tap(Button("SkipButton"));
    EXPECT_EQ(reactions, std::vector<Reaction>{Reaction::Skip});
    for (ViewStage stage : {ViewStage::Hide, ViewStage::Collect})
    {
        reactions.clear();
        // Binds the buttons again for each pass, so the silence that follows is due to the ending
        // stage and not to an earlier release.
        card.After(ViewStage::Show);
        card.Before(stage);
        Tap(Button("SkipButton"));
        Tap(Button("WatchButton"));
        EXPECT_TRUE(reactions.empty());
    }

    card.After(ViewStage::Show);
    Tap(Button("WatchButton"));
    // One Collect for one tap shows that the repeated After(Show) calls have left no second
    // handler behind. The single vibration counts for the whole test, so the earlier tap on Skip
    // gave none.
    EXPECT_EQ(reactions, std::vector<Reaction>{Reaction::Collect});
    EXPECT_EQ(vibration->touches, 1);
    EXPECT_TRUE(Shows().empty()); // the host shows the video
    Tap(Button("SkipButton"));    // released
    Tap(Button("WatchButton"));
    EXPECT_EQ(reactions.size(), 1u);

    card.ShowAds();
    EXPECT_EQ(Shows(), (std::vector<std::string>{"TrackWatchVideo(IronSource, Voting)",
                                                 "ShowAd(ExtraReward, Voting, IronSource)"}));
    Raise(EventType::Opened, AdvertisingTemplates::ExtraRewardPlacement);
    // A close for the bank's placement comes between the card's own events; the two closes
    // together must give one Completed.
    Raise(EventType::Closed, AdvertisingTemplates::BankPlacement);
    Raise(EventType::Closed, AdvertisingTemplates::ExtraRewardPlacement);
    EXPECT_EQ(reactions, (std::vector<Reaction>{Reaction::Collect, Reaction::Completed}));
}

// The player has already chosen to collect when the video fails, so the host needs a second answer
// to move on. It gets Skip, and no Completed.
TEST_F(RewardedVideoCardTest, AVideoThatCannotBeShownAfterTheCollectLetsTheHostGoOnAsSkipped)
{
    card.Before(ViewStage::Show);
    Raise(EventType::ShowFailed, AdvertisingTemplates::ExtraRewardPlacement); // nothing asked yet
    EXPECT_TRUE(reactions.empty());

    card.After(ViewStage::Show);
    Tap(Button("WatchButton"));
    card.ShowAds();
    Raise(EventType::ShowFailed, AdvertisingTemplates::ExtraRewardPlacement);
    Raise(EventType::ShowFailed, AdvertisingTemplates::ExtraRewardPlacement); // once
    // Two failures after ShowAds() give one Skip: the first ends the wait, and the second finds
    // nothing left to answer.
    EXPECT_EQ(reactions, (std::vector<Reaction>{Reaction::Collect, Reaction::Skip}));
}

} // namespace
} // namespace ViewTests

namespace ViewTests
{
namespace
{

using RewardedVideoCaptureTest = RewardedVideoCardTest;

TEST_F(RewardedVideoCaptureTest, TheFreeDiamondsBlockActiveAndCountingDownAndACardPreparedForItsShow)
{
    // The fixture makes a card for each test; it is removed so that it does not stand in the
    // block's pictures. The reference must not be used after this.
    Object::Destroy(&card.GetGameObject());
    FreeDiamondsBlock& block = MakeBlock();
    Step();
    EXPECT_TRUE(LooksLike("free-diamonds-active"));

    // The close alone starts the wait, with no Opened before it. Five steps then bring the picture
    // to 55 seconds.
    Raise(EventType::Closed, AdvertisingTemplates::BankPlacement);
    for (int second = 0; second < 5; ++second)
        Step(1000);
    EXPECT_TRUE(LooksLike("free-diamonds-counting-down"));
    Object::Destroy(&block.GetGameObject());
    Step();

    // A fresh card in place of the destroyed one, made after the block is gone so the picture
    // holds the card alone.
    RewardedVideoWithCardView& shown = Make(AdvertisingTemplates::Card("Voting"));
    Step();
    shown.Before(ViewStage::Show);
    Step(500); // the diamonds' picture in place
    EXPECT_TRUE(LooksLike("rewarded-video-card"));
}

} // namespace
} // namespace ViewTests
