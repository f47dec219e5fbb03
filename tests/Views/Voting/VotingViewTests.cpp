// The voting screen as its template builds it, over the real presenter and voting batch (a fake
// server), the bank's shared fakes for the video, the dialogs and the clock, and the local
// server's generated pictures for the looks, the card and the background: the card's flight and
// taps, the pairs' slots and animations, the progress bar, the reward flows and the pictures.

#include "Presenters/Voting/VotingPresenter.h"
#include "Services/Voting/VotingService.h"
#include "Support/BankViewServices.h"
#include "Support/Fakes/Navigation/FakeNavigationService.h"
#include "Support/Fakes/Popups/FakePopupService.h"
#include "Support/Fakes/Rewards/FakeExtraRewardsFlowService.h"
#include "Support/Fakes/Sync/FakeSyncService.h"
#include "Support/Fakes/Voting/FakeServerVoting.h"
#include "Support/Fakes/Voting/VotingBatches.h"
#include "PictureSwitches.h"
#include "Support/Net/TestDevServer.h"
#include "Support/RewardViewTestSupport.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Views/Voting/VotingTemplates.h"
#include "Views/Voting/VotingView.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::Voting;
using Drapo::ApplicationLayer::API::UrlPathUtils;
using Drapo::Shared::Models::Rewards::Requests::VotingWinner;
using Drapo::Shared::Models::Rewards::Responses::GetVotingResponse;

// Holds the services, the fakes and the one screen under test. A test hands a batch to Open,
// presses buttons by invoking their click events and moves game time with Seconds or Frames, then
// reads the screen's objects and the votes that reached the fake server. Pictures come over a real
// local connection, so waiting for them needs Pump, not game time alone.
class VotingViewTest : public RewardViewTest
{
protected:
    VotingViewTest()
    {
        rewards.localization->sheet["En"] = {
            {"UI/Dresscode", "Dress code"},          {"UI/VotingEndsIn", "Voting ends in {0}"},
            {"UI/NewVotesIn", "New votes in {0}"},   {"Time/DayPlural", "{value} d"},
            {"Time/HourPlural", "{value} h"},        {"Time/MinutePlural", "{value} min"},
            {"Time/SecondPlural", "{value} s"},
        };
        using Drapo::PresentationLayer::Views::Advertising::AdvertisingTemplates;
        rewards.localization->sheet["En"]["UI/GetFreeGems"] = "Get {0} free gems";
        rewards.localization->sheet["En"][AdvertisingTemplates::WatchKey] = "Watch a video";
        // The bindings from here down, and the pools for the progress segments and the currency
        // items, have to be in place before the container starts and a test makes the screen.
        bank.BindInto(container, *rewards.pools, rewards.localization, Support::EngineLoop::StartUtc(), loop.Clock());
        bank.adsProvider->infos[AdvertisingTemplates::ExtraRewardPlacement] = {AdvertisingTemplates::ExtraRewardPlacement,
                                                                               "Diamonds", 5};
        bank.convertor->Initialize();
        rewards.pools->Bind(VotingTemplates::StoryProgress());
        rewards.pools->Bind(Drapo::PresentationLayer::Views::Bank::BankTemplates::SmallCurrencyItem());
        // The service talks to the same fake server object the tests read, so a submitted vote
        // shows up in server->votes.
        voting = std::make_shared<Drapo::ApplicationLayer::Voting::VotingService>(
            server, std::make_shared<Support::Fakes::FakeSyncService>(), bank.events, Platform::DefaultLoggerShared());
        container.Bind<Drapo::ApplicationLayer::Voting::IVotingService>().FromInstance(voting);
        container.Bind<Drapo::Api::Rewards::IExtraRewardsFlowService>().FromInstance(extraRewards);
        container.Bind<Drapo::Api::Popups::IPopupService>().FromInstance(popups);
        container.Bind<Drapo::Api::Navigation::INavigationService>().FromInstance(navigation);
        container.Start();
        const std::string base = pictures.BaseUrl() + "content/";
        // These setters are static, so what they store outlives the fixture. Each test sets them
        // again to point at its own picture server.
        UrlPathUtils::SetChallengeCardImageFormat(base + "cards/{0}.png?size=260x240");
        UrlPathUtils::SetChallengeBackgroundImageFormat(base + "backgrounds/{0}.png?size=150x325");
        auto looks = std::make_shared<Drapo::Shared::Models::Looks::LooksMetadata>();
        looks->BaseUrl = base;
        looks->LookIconImageFormat = base + "looks/{0}.png?size=150x200";
        UrlPathUtils::SetLooksMetadata(looks);
    }
    ~VotingViewTest() override
    {
        // Tests that destroy their screen themselves set the pointer to null, which keeps it from
        // being destroyed twice here. The two frames let the destruction run while the fakes and
        // services still exist, since members go after this body.
        if (screen != nullptr)
            Object::Destroy(screen->GetGameObject());
        Frames(2);
    }

    // A batch whose voting is open at the test's start (its period started an hour before, its
    // voting ends a day later), rewarding `coins`.
    static GetVotingResponse Batch(int pairs, std::optional<int> coins = 30, int firstPairId = 100)
    {
        auto batch = Support::Fakes::VotingBatch(7, pairs, coins, firstPairId);
        const auto start = Support::EngineLoop::StartUtc();
        batch.VotingPeriodStartDate = Platform::DateTimeOffset(start - Platform::TimeSpan::FromHours(1), Platform::TimeSpan::Zero());
        batch.CompletionDate = Platform::DateTimeOffset(start + Platform::TimeSpan::FromDays(1), Platform::TimeSpan::Zero());
        // The tags are deliberate: the screen has to show them as text. The card test expects a
        // word joiner (U+2060) after each "<", which stops the label from reading a tag.
        batch.Requirements = {"Hat", "<b>Gloves</b>"};
        batch.ChallengeName = "<i>Garden</i> party";
        return batch;
    }

    // The screen started over `first`, its pictures loaded.
    VotingView& Open(GetVotingResponse first)
    {
        // Replaces the server's whole list, so a second Open in one test starts from its own
        // batch. Recorded votes stay, and tests that open several screens clear them.
        server->batches = {std::move(first)};
        screen = &Make(VotingTemplates::Screen());
        Frames(2);
        return *screen;
    }

    // Steps frames while the pictures come from the local server (real time passes).
    bool Pump(const std::function<bool()>& until, int maxFrames = 3000)
    {
        // The condition is tested before each step, so one that already holds costs no frame. With
        // the default limit a condition that stays false gives up after 3000 sleeps of at least 1
        // ms, about three seconds or more, and the final check returns false for the caller's
        // ASSERT_TRUE.
        for (int frame = 0; frame < maxFrames && !until(); ++frame)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            loop.Step(1);
        }
        return until();
    }
    // An enabled image is the sign that its picture arrived; its object may still be inactive, as
    // with a pair that waits off screen. The index runs from 0 to 3: two slots of two pictures.
    bool Loaded(int girl) const { return screen->girls[static_cast<std::size_t>(girl)]->Enabled(); }
    // Game seconds in frames of 10 ms.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 100.0 + 0.5), 10); }

    Image& Girl(int index) const { return *screen->girls[static_cast<std::size_t>(index)]; }
    // Passing true includes inactive objects, so a test can look up a panel in order to check that
    // it is off. The first match in the hierarchy wins, and a missing name throws instead of
    // giving a null reference.
    GameObject& Named(const char* name) const
    {
        for (auto* transform : screen->GetGameObject().GetComponentsInChildren<Transform>(true))
            if (transform->GetGameObject().Name() == name)
                return transform->GetGameObject();
        throw std::runtime_error(std::string("no object ") + name);
    }
    Button& ButtonNamed(const char* name) const { return *Named(name).GetComponent<Button>(); }
    Transform& Card() const { return *screen->challengeCard->cardImage; }
    float BgAlpha() const { return screen->bgBlock->Alpha(); }
    // Closes the card and waits until the first pair is in place.
    void ToFirstPair()
    {
        // The first wait lets the card land, because a tap during its flight is ignored. The
        // second covers the card's leaving and the pair's slide-in, after which the verdict
        // buttons respond.
        Seconds(0.6);
        screen->challengeCard->cardButton->OnClick().Invoke();
        Seconds(0.6);
    }
    std::vector<VotingWinner> Verdicts(std::size_t vote = 0) const
    {
        // Winners come in the order of the pairs in the submission. A vote that was not recorded
        // makes at() throw, so tests check the number of votes first.
        std::vector<VotingWinner> winners;
        for (const auto& pair : *server->votes.at(vote).VotingPairs)
            winners.push_back(pair.VotingWinner);
        return winners;
    }

    BankViewServices bank;
    Support::InProcessDevServer pictures;
    std::shared_ptr<Support::Fakes::FakeServerVoting> server = std::make_shared<Support::Fakes::FakeServerVoting>();
    std::shared_ptr<Drapo::ApplicationLayer::Voting::VotingService> voting;
    std::shared_ptr<Support::Fakes::FakeExtraRewardsFlowService> extraRewards =
        std::make_shared<Support::Fakes::FakeExtraRewardsFlowService>();
    std::shared_ptr<Support::Fakes::FakePopupService> popups = std::make_shared<Support::Fakes::FakePopupService>();
    std::shared_ptr<Support::Fakes::FakeNavigationService> navigation =
        std::make_shared<Support::Fakes::FakeNavigationService>();
    VotingView* screen = nullptr;
};

TEST_F(VotingViewTest, TheCardFliesInFromTheRightTakesATapOnlyInPlaceAndFliesOutToTheLeft)
{
    Open(Batch(5));
    const Vector3 rest = screen->challengeCard->RestingPosition();
    EXPECT_GT(Card().LocalPosition().x, 1500.0f) << "from the right";
    // Euler angles are read back between 0 and 360, so -60 degrees shows as 360 - 60 = 300. The
    // margin of 5 allows for the turn made in the frames Open has already stepped.
    EXPECT_NEAR(Card().LocalEulerAngles().z, 300.0f, 5.0f) << "turned -60 degrees";

    // A tap during the fly-in does nothing.
    screen->challengeCard->cardButton->OnClick().Invoke();
    Seconds(0.6);
    EXPECT_EQ(server->calls.Count("GetVotingData"), 1);
    EXPECT_FALSE(Named("Buttons").ActiveSelf()) << "no pair came";
    ExpectNear(Card().LocalPosition(), {rest.x, rest.y, 0.0f}, 0.5f);
    EXPECT_EQ(screen->challengeCard->dresscodeLabel->Text(), "Dress code: Hat, <\u2060b>Gloves<\u2060/b>")
        << "the requirements escaped and joined";
    EXPECT_EQ(screen->challengeCard->label->Text(), "<\u2060i>Garden<\u2060/i> party");
    // Both pictures must be there before the screen is compared with its stored look, otherwise
    // the result would depend on how fast the local server answers.
    ASSERT_TRUE(Pump([&] { return screen->challengeCard->image->Enabled() && screen->back->Enabled(); }));
    Seconds(0.5);
    EXPECT_TRUE(LooksLike("card-in-place"));

    // The tap sends it to the left; a second tap while it goes does nothing.
    screen->challengeCard->cardButton->OnClick().Invoke();
    // Five frames of 10 ms put the second tap 50 ms into the flight, well before the card is gone.
    // The index of 0 checked at the end shows that the extra tap skipped no pair.
    Frames(5, 10);
    screen->challengeCard->cardButton->OnClick().Invoke();
    Seconds(1.1);
    EXPECT_LT(Card().LocalPosition().x, -1500.0f);
    EXPECT_FALSE(Card().GetGameObject().ActiveSelf()) << "gone once its shadow faded";
    EXPECT_TRUE(Named("Buttons").ActiveSelf());
    EXPECT_NEAR(BgAlpha(), VotingView::BgFadeActive, 1e-3f);
    EXPECT_EQ(voting->CurrentIndex(), 0);
}

// Four images serve the whole batch. Pair k uses images 2 * (k % 2) and the one after it, so pairs
// 0 and 2 share images 0 and 1 while pairs 1 and 3 share images 2 and 3.
TEST_F(VotingViewTest, PairsAlternateSlotsAndTheNextOneLoadsUnseenWhileTheCurrentIsJudged)
{
    Open(Batch(4));
    ASSERT_TRUE(Pump([&] { return Loaded(0) && Loaded(1); })) << "the first pair loads behind the card";
    EXPECT_FALSE(Girl(0).GetGameObject().ActiveSelf());
    Seconds(0.6);

    screen->challengeCard->cardButton->OnClick().Invoke();
    // The buttons take no verdict while the pair slides in.
    Frames(10, 10);
    EXPECT_FALSE(screen->leftButton->Interactable());
    Seconds(0.5);
    EXPECT_TRUE(screen->leftButton->Interactable());
    EXPECT_TRUE(screen->drawButton->IsActiveAndEnabled());
    EXPECT_TRUE(Girl(0).GetGameObject().ActiveSelf());
    EXPECT_TRUE(Girl(1).GetGameObject().ActiveSelf());
    ExpectNear(Girl(0).GetTransform().LocalPosition(), screen->initialPos[0]->LocalPosition(), 0.5f);
    ExpectNear(Girl(1).GetTransform().LocalPosition(), screen->initialPos[1]->LocalPosition(), 0.5f);
    // Pair 1 loads into pictures 2 and 3, off screen, from the server every time.
    EXPECT_FALSE(Girl(2).GetGameObject().ActiveSelf());
    ASSERT_TRUE(Pump([&] { return Loaded(2) && Loaded(3); }));
    Seconds(0.6);
    EXPECT_TRUE(LooksLike("pair-in-place"));

    const auto lookName = [](int pair, int side)
    { return "looks/" + Support::Fakes::Look(pair, side).ToString() + ".png"; };
    // Pair ids start at 100 in this batch, so 101 is the second pair. A count of one proves that
    // it was requested while the first was still on show, and not twice.
    EXPECT_EQ(pictures.Server().Pictures().RequestCount(lookName(101, 1)), 1);

    // Each row: the pair shown, its pictures, and pair k+1's pictures that load meanwhile.
    struct Row
    {
        int pair;
        int left;
        int right;
        int loading;
    };
    // For pair 1 the row reads: images 2 and 3 are on show, while pair 2 loads into the slot that
    // pair 0 left, starting at image 0.
    for (const Row& row : {Row{0, 0, 1, 2}, Row{1, 2, 3, 0}, Row{2, 0, 1, 2}})
    {
        SCOPED_TRACE(row.pair);
        ASSERT_TRUE(Pump([&] { return screen->leftButton->Interactable(); }));
        EXPECT_TRUE(Girl(row.left).GetGameObject().ActiveSelf());
        EXPECT_TRUE(Girl(row.right).GetGameObject().ActiveSelf());
        EXPECT_FALSE(Girl(row.loading).GetGameObject().ActiveSelf()) << "the next pair waits off screen";
        screen->leftButton->OnClick().Invoke();
        // Long enough for the verdict to play and the next pair to slide in, so the next row finds
        // its images active.
        Seconds(1.2);
    }
    // Id 103 is the last of the four pairs. It was loaded once, while pair 2 was being judged, and
    // showing it afterwards asked for nothing more.
    EXPECT_EQ(pictures.Server().Pictures().RequestCount(lookName(103, 2)), 1);
}

// Each verdict: what the server records, which pictures grow or shrink and pale.
TEST_F(VotingViewTest, EachVerdictPlaysItsAnimationAndRecordsItsWinner)
{
    struct Case
    {
        const char* button;
        VotingWinner winner;
        float leftScale;
        float rightScale;
        float leftAlpha;
        float rightAlpha;
    };
    const std::vector<Case> cases{
        {"LeftButton", VotingWinner::First, 1.05f, 0.85f, 1.0f, 0.6f},
        {"RightButton", VotingWinner::Second, 0.85f, 1.05f, 0.6f, 1.0f},
        {"DrawButton", VotingWinner::Draw, 1.05f, 1.05f, 1.0f, 1.0f},
        {"SkipButton", VotingWinner::Draw, 0.85f, 0.85f, 0.6f, 0.6f},
    };
    Open(Batch(4));
    ToFirstPair();
    for (std::size_t index = 0; index < cases.size(); ++index)
    {
        const Case& row = cases[index];
        SCOPED_TRACE(row.button);
        ASSERT_TRUE(Pump([&] { return screen->leftButton->Interactable(); }));
        // The slot follows the pair's parity: index 3 gives 3 % 2 * 2 = 2, so the last verdict is
        // read from images 2 and 3.
        Image& left = Girl(static_cast<int>(index % 2) * 2);
        Image& right = Girl(static_cast<int>(index % 2) * 2 + 1);
        ButtonNamed(row.button).OnClick().Invoke();
        EXPECT_FALSE(screen->leftButton->Interactable()) << "one verdict per pair";
        Seconds(0.5);
        EXPECT_NEAR(left.GetTransform().LocalScale().x, row.leftScale, 1e-3f);
        EXPECT_NEAR(right.GetTransform().LocalScale().x, row.rightScale, 1e-3f);
        // The verdict scales the picture in its plane and leaves z at 1.
        EXPECT_NEAR(left.GetTransform().LocalScale().z, 1.0f, 1e-3f);
        EXPECT_NEAR(left.Color().a, row.leftAlpha, 1e-3f);
        EXPECT_NEAR(right.Color().a, row.rightAlpha, 1e-3f);
        EXPECT_NEAR(BgAlpha(), VotingView::BgFadeInactive, 0.02f) << "the background at its peak";
        Seconds(0.6);
        // After the last verdict no further pair comes in, so the background's return is checked
        // just for the first three.
        if (index + 1 < cases.size())
        {
            EXPECT_NEAR(BgAlpha(), VotingView::BgFadeActive, 0.02f) << "and back";
        }
    }
    Seconds(1.5); // the reward stage's show, then the submission
    ASSERT_EQ(server->votes.size(), 1u);
    // The server gets one submission with the four verdicts in the order they were given. A skip
    // is recorded as a draw, so the two differ on screen but not in the vote.
    EXPECT_EQ(Verdicts(), (std::vector<VotingWinner>{VotingWinner::First, VotingWinner::Second, VotingWinner::Draw,
                                                     VotingWinner::Draw}));
}

TEST_F(VotingViewTest, TheProgressBarHasASegmentPerPairFillingTheCurrentOne)
{
    Open(Batch(3));
    ASSERT_EQ(screen->ActiveStories().size(), 3u);
    ToFirstPair();
    // Looks the segment up again on each use, so no reference is kept across frames in which the
    // list could change.
    auto segment = [&](std::size_t index) -> StoryProgressView& { return *screen->ActiveStories()[index].Get(); };
    // Showing a pair fills its segment, before a verdict is given. The second segment stays at 0
    // until its own pair comes.
    EXPECT_NEAR(segment(0).progress->Value(), 1.0f, 1e-3f) << "filled over half a second";
    EXPECT_NEAR(segment(1).progress->Value(), 0.0f, 1e-3f);
    for (int pair = 0; pair < 3; ++pair)
    {
        ASSERT_TRUE(Pump([&] { return screen->leftButton->Interactable(); }));
        screen->rightButton->OnClick().Invoke();
        Seconds(1.2);
    }
    for (std::size_t index = 0; index < 3; ++index)
    {
        EXPECT_NEAR(segment(index).progress->Value(), 1.0f, 1e-3f);
        EXPECT_EQ(segment(index).front->Color(), Color::White()) << "judged: white, the last one too";
    }
}

TEST_F(VotingViewTest, ABatchOfOnePairHasOneSegmentAndItsRewardRightAfterTheVerdict)
{
    // Without coins the reward titles stay hidden and neither reward stage is shown, which leaves
    // the submission waiting on the animations alone.
    Open(Batch(1, std::nullopt));
    ASSERT_EQ(screen->ActiveStories().size(), 1u);
    EXPECT_FALSE(Named("RewardTitles").ActiveSelf()) << "no reward: no titles";
    ToFirstPair();
    screen->leftButton->OnClick().Invoke();
    // The verdict (0.5 s), the background's fade (0.5 s), then the submission without a stage.
    Seconds(0.9);
    EXPECT_TRUE(server->votes.empty());
    // Brings the total to 1.1 s, just past the 0.5 + 0.5 = 1.0 s of animation. The check at 0.9 s
    // fell just before it, so the two together pin the moment of submission.
    Seconds(0.2);
    EXPECT_EQ(server->votes.size(), 1u);
    EXPECT_FALSE(screen->normalStage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(screen->adsStage->GetGameObject().ActiveSelf());
}

TEST_F(VotingViewTest, TheNormalStageShowsTheRewardSplitAndSubmitsWhileItCollects)
{
    // Each row: the reward and the two gift views' amounts (an odd amount's extra unit is the bonus's).
    for (const auto& [coins, base, bonus] : std::vector<std::tuple<int, int, int>>{{30, 15, 15}, {15, 7, 8}})
    {
        SCOPED_TRACE(coins);
        // The next batch's ids start at 300, apart from the first batch's 100. It travels in the
        // reply to the vote, so its arrival on the card also proves that the reply was handled.
        auto next = Batch(2, 30, 300);
        next.ChallengeName = "Next";
        server->voteReply = Drapo::Shared::Models::Events::PostVotingEvents(next, std::nullopt);
        Open(Batch(1, coins));
        EXPECT_TRUE(screen->rewardTitlesView->outerCircle->Enabled());
        EXPECT_FALSE(screen->rewardTitlesView->innerCircle->Enabled());
        EXPECT_EQ(screen->rewardTitlesView->rewardLabel->Text(), "<sprite=0 tint=1>" + std::to_string(coins));
        ToFirstPair();
        screen->leftButton->OnClick().Invoke();
        Seconds(1.0); // the verdict, the background's fade
        EXPECT_TRUE(screen->normalStage->GetGameObject().ActiveSelf());
        EXPECT_EQ(screen->normalStage->giftView->rewardCard->currencyAmount->Text(), std::to_string(base));
        EXPECT_EQ(screen->normalStage->boostedGiftView->rewardCard->currencyAmount->Text(), std::to_string(bonus));
        Seconds(0.3); // the show
        // The amounts are part of the picture, so the stored look fits the row with 30 coins and
        // not the one with 15.
        if (coins == 30)
        {
            EXPECT_TRUE(LooksLike("normal-reward-stage"));
        }
        Seconds(0.6);
        EXPECT_TRUE(server->votes.empty()) << "not before 700 ms";
        // The stage has been up for 0.3 + 0.6 = 0.9 s at the check above and for 1.1 s after this
        // step. The 0.3 s show followed by the 700 ms wait ends between the two, at about 1.0 s.
        Seconds(0.2);
        EXPECT_EQ(server->votes.size(), 1u);
        Seconds(1.0);
        EXPECT_FALSE(screen->normalStage->GetGameObject().ActiveSelf()) << "collected and hidden";
        EXPECT_EQ(screen->titles->challengeNameLabel->Text(), "Next") << "the next batch came";
        EXPECT_TRUE(Card().GetGameObject().ActiveSelf());
        // The next row builds its own screen. The pointer is cleared so that the fixture's
        // destructor does not destroy this one again, and the votes are cleared so that the next
        // row counts from zero.
        Object::Destroy(screen->GetGameObject());
        screen = nullptr;
        Frames(2);
        server->votes.clear();
    }
}

// The video offer, with the pacing allowing it: each row is what the player does on the stage and
// whether the stage collects (the video closed) before the verdicts go.
TEST_F(VotingViewTest, TheVideoStageSubmitsAfterASkipAfterTheClosedVideoOrAfterAVideoThatCannotShow)
{
    using EventType = Framework::Advertising::AdvertisingService::RewardedVideoEventType;
    using Drapo::PresentationLayer::Views::Advertising::AdvertisingTemplates;
    struct Case
    {
        const char* name;
        bool watch;
        // After the watch: the event the ad sends.
        std::optional<EventType> ending;
    };
    const std::vector<Case> cases{
        {"skip", false, std::nullopt},
        {"watch to the end", true, EventType::Closed},
        {"a video that cannot be shown", true, EventType::ShowFailed},
    };
    // This makes the flow choose the video stage over the normal one for the same kind of batch;
    // the loop checks that just one of them is active.
    extraRewards->canShowAds = true;
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        Open(Batch(1, 30));
        ToFirstPair();
        screen->leftButton->OnClick().Invoke();
        Seconds(1.0);
        auto& stage = *screen->adsStage;
        EXPECT_TRUE(stage.GetGameObject().ActiveSelf());
        EXPECT_FALSE(screen->normalStage->GetGameObject().ActiveSelf());
        // The base half of 30 coins, the same split as on the normal stage.
        EXPECT_EQ(stage.giftView->rewardCard->currencyAmount->Text(), "15");
        Seconds(0.4);
        if (std::string(row.name) == "skip")
        {
            EXPECT_TRUE(LooksLike("ads-reward-stage"));
        }
        if (!row.watch)
        {
            stage.adsView->skipClickButton->OnClick().Invoke();
        }
        else
        {
            stage.adsView->rewardedVideoButton->OnClick().Invoke();
            Seconds(1.0);
            EXPECT_TRUE(server->votes.empty()) << "the flow waits for the video";
            EXPECT_EQ(bank.adsProvider->calls.Count("ShowAd"), 1);
            // Both watching rows send Opened first and then their own ending. Reading the optional
            // is valid here because the rows with watch set are the ones that hold an event.
            bank.adsProvider->changes.OnNext({EventType::Opened, AdvertisingTemplates::ExtraRewardPlacement});
            bank.adsProvider->changes.OnNext({*row.ending, AdvertisingTemplates::ExtraRewardPlacement});
        }
        // After 50 ms the stage is still hiding or collecting, so no vote may have gone yet. Half
        // a second later exactly one has, whichever way the stage ended.
        Frames(5, 10);
        EXPECT_TRUE(server->votes.empty()) << "the stage's hide or collect first";
        Seconds(0.5);
        EXPECT_EQ(server->votes.size(), 1u);
        Object::Destroy(screen->GetGameObject());
        screen = nullptr;
        Frames(2);
        server->votes.clear();
        // The ShowAd count is compared with exactly 1, so calls left over from one row would fail
        // the next.
        bank.adsProvider->calls.Clear();
    }
}

TEST_F(VotingViewTest, ALookThatDoesNotArriveStaysHiddenAndIsStillJudged)
{
    expectedErrors.push_back("looks/");
    // The fault has to be set before the screen opens, because the first pair starts loading
    // behind the card straight away. Pair 100, side 1 is the left picture, image 0.
    pictures.Server().Pictures().SetFault("looks/" + Support::Fakes::Look(100, 1).ToString() + ".png",
                                          {DevServer::PictureFaultKind::Missing});
    Open(Batch(1, std::nullopt));
    // Waits for the right picture alone, since the left one does not arrive and waiting for both
    // would run into Pump's limit.
    ASSERT_TRUE(Pump([&] { return Loaded(1); }));
    Seconds(0.2);
    ToFirstPair();
    EXPECT_FALSE(Loaded(0)) << "hidden";
    EXPECT_TRUE(screen->leftButton->Interactable());
    screen->leftButton->OnClick().Invoke();
    Seconds(1.2);
    ASSERT_EQ(server->votes.size(), 1u);
    // The vote names the side whose picture is missing, so a failed load does not change what the
    // player's tap means.
    EXPECT_EQ(Verdicts(), std::vector<VotingWinner>{VotingWinner::First});
}

TEST_F(VotingViewTest, ANextBatchWithoutRequirementsLeavesTheDressCodeLineAsItWas)
{
    auto next = Batch(2, std::nullopt, 300);
    next.Requirements = {};
    next.Description = "Second";
    server->voteReply = Drapo::Shared::Models::Events::PostVotingEvents(next, std::nullopt);
    Open(Batch(1, std::nullopt));
    ToFirstPair();
    screen->leftButton->OnClick().Invoke();
    // Covers the verdict, the background's fade and the submission, about 1.1 s in all, and leaves
    // time for the batch in the reply to reach the card.
    Seconds(2.0);
    ASSERT_EQ(server->votes.size(), 1u);
    // The new description proves that the card already belongs to the second batch. Without this
    // check, the unchanged dress code line below could just mean that the first batch was still on
    // show.
    EXPECT_EQ(screen->challengeCard->descriptionLabel->Text(), "Second") << "the next batch's card";
    EXPECT_EQ(screen->challengeCard->dresscodeLabel->Text(), "Dress code: Hat, <\u2060b>Gloves<\u2060/b>");
}

TEST_F(VotingViewTest, TheScreenGoingDuringAVerdictEndsItsAnimationsQuietly)
{
    Open(Batch(3));
    ToFirstPair();
    screen->leftButton->OnClick().Invoke();
    // The screen goes 100 ms into a verdict that takes 0.5 s, while its animations are still
    // running.
    Frames(10, 10);
    Object::Destroy(screen->GetGameObject());
    screen = nullptr;
    // Longer than the verdict, the fade and the submission together, so a continuation that
    // survived the screen would have sent its vote by now.
    Seconds(2.0);
    EXPECT_TRUE(server->votes.empty());
    // The service belongs to the fixture and outlives the screen, so its batch can still be asked
    // for its size.
    EXPECT_EQ(voting->PairsCount(), 0) << "the batch is cleared with the screen";
}

TEST_F(VotingViewTest, TheLimitPanelAndTheNoVotingPanel)
{
    Open(Batch(5, std::nullopt));
    Seconds(0.6);
    EXPECT_TRUE(screen->votingLimitView->GetGameObject().ActiveSelf());
    ASSERT_TRUE(Pump([&] { return screen->challengeCard->image->Enabled() && screen->back->Enabled(); }));
    Seconds(0.3);
    EXPECT_TRUE(LooksLike("limit-panel"));
    // Pressing the panel's own button is what closes it; half a second later it is hidden.
    screen->votingLimitView->voteButton->OnClick().Invoke();
    Seconds(0.5);
    EXPECT_FALSE(screen->votingLimitView->GetGameObject().ActiveSelf()) << "the player goes on without a reward";
    // Open overwrites the pointer, so the first screen has to be destroyed beforehand or it would
    // stay in the scene beside the second.
    Object::Destroy(screen->GetGameObject());
    screen = nullptr;
    Frames(2);

    auto over = Batch(5);
    // Moves the end from a day after the test's start to one minute before it, so the voting is
    // already over when the screen opens and the error panel appears.
    over.CompletionDate = Platform::DateTimeOffset(Support::EngineLoop::StartUtc() - Platform::TimeSpan::FromMinutes(1),
                                                   Platform::TimeSpan::Zero());
    Open(over);
    Seconds(0.6);
    EXPECT_TRUE(screen->error->ActiveSelf());
    // Waits for the background alone, unlike the limit panel above, which also waits for the
    // card's picture.
    ASSERT_TRUE(Pump([&] { return screen->back->Enabled(); }));
    EXPECT_TRUE(LooksLike("no-voting-panel"));
}

} // namespace
} // namespace ViewTests
