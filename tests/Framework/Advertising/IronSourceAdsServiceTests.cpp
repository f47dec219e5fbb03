// The advertising layer over the ad network's stand-in: the start-up order, ad quality, the
// balance refresh, the rewarded video's events and the development double.

#include "Framework/Advertising/AdvertisingService/NullObjects/NullAdvertisingService.h"
#include "Framework/Advertising/IronSourceService/EditorIronSourceRewardedVideo.h"
#include "Framework/Advertising/IronSourceService/IronSourceAdQualityService.h"
#include "Framework/Advertising/IronSourceService/IronSourceAdsService.h"
#include "Framework/Advertising/IronSourceService/IronSourceSettings.h"
#include "Framework/Wallet/Wallet.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Sdk/IronSource/IronSource.h"
#include "Platform/Sdk/IronSource/IronSourceAdQuality.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Fakes/TimeSynchronizer/FakeTimeSync.h"
#include "Support/Fakes/User/FakeUserData.h"
#include "Support/GlobalResets.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace
{

namespace Sdk = Platform::Sdk::IronSource;
using namespace Framework::Advertising::AdvertisingService;
using namespace Framework::Advertising::IronSourceService;
using Drapo::Shared::Models::Balance::BalanceModel;
using Drapo::Shared::Models::Balance::Currency;
using Platform::DateTime;
using Platform::DateTimeKind;

// The SDK classes record calls in static state that outlives a fixture, so both are reset here.
// The tests compare whole call lists exactly, and a call left over from an earlier test would
// break them.
const Support::GlobalReset adsReset{[]
                                    {
                                        Sdk::IronSource::Reset();
                                        Sdk::IronSourceAdQuality::Reset();
                                    }};

// Answers with tasks that are already completed, so a balance refresh in these tests finishes
// inside the call and needs no engine frame.
class FakeBalance final : public Drapo::Shared::IServerBalance
{
public:
    Platform::Task<BalanceModel> GetBalance() override
    {
        ++requests;
        // The failure is returned inside the task and not thrown from the call, so it travels the
        // same path as a server error and shows up as a faulted task.
        if (fail)
            return Platform::Task<BalanceModel>::FromException(
                std::make_exception_ptr(Platform::InvalidOperationException("the balance request failed")));
        return Platform::Task<BalanceModel>::FromResult(balance);
    }
    Platform::Task<Drapo::Shared::Models::Events::DrapoEvents>
    ExchangeCurrency(std::optional<Drapo::Shared::Models::Balance::ExchangeRequest>) override
    {
        // Exchange and purchase play no part in these tests; an empty set of events satisfies the
        // interface.
        return Platform::Task<Drapo::Shared::Models::Events::DrapoEvents>::FromResult({});
    }
    Platform::Task<Drapo::Shared::Models::Events::DrapoEvents>
    BuyMerchandise(std::optional<Drapo::Shared::Models::Balance::BuyMerchandiseRequest>) override
    {
        return Platform::Task<Drapo::Shared::Models::Events::DrapoEvents>::FromResult({});
    }

    BalanceModel balance;
    bool fail = false;
    int requests = 0;
};

// Counts how often the tracking status is read, so that a test can show the start-up did not look
// at it.
class NoConsent final : public Drapo::Api::Analytics::IAttRequest
{
public:
    Drapo::Api::Analytics::TrackingStatus GetStatus() override
    {
        ++asked;
        return {};
    }
    Platform::Task<> TryRequestAtt() override { return Platform::Task<>::CompletedTask(); }
    int asked = 0;
};

class AdsServiceTest : public Support::EngineLoopTest
{
protected:
    // Fixes the clock and the player's profile before a service exists, so the day count in the
    // player's segment does not depend on the machine's date.
    AdsServiceTest()
    {
        clock->now = DateTime(2026, 3, 20, 12, 0, 0, DateTimeKind::Utc);
        Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse details(42, false);
        // Ten and a half days before the server's now.
        details.RegistrationDate = Platform::DateTimeOffset(DateTime(2026, 3, 10, 0, 0, 0, DateTimeKind::Utc));
        // The profile is a heap copy, because the local details end with this constructor while
        // the service reads the profile later.
        user->profile = std::make_shared<decltype(details)>(details);
    }

    // The service shares the fixture's wallet, balance, clock and user, so a test can change them
    // after this call and the service works with the new state. Nothing is started here; that is
    // left to Initialize.
    std::shared_ptr<IronSourceAdsService> Make(IronSourceSettings::Mode mode = IronSourceSettings::Mode::Sdk)
    {
        auto settings = std::make_shared<IronSourceSettings>();
        settings->AppKey = "1a2b3c4d";
        settings->AdsMode = mode;
        return std::make_shared<IronSourceAdsService>(wallet, balance, consent, adQuality, clock, nullptr, user,
                                                      settings);
    }

    // Declared first, so it is constructed before the other members of this fixture and destroyed
    // after them, and it can catch what they log in between.
    Support::LogCapture log;
    std::shared_ptr<Framework::Wallet::Wallet> wallet = std::make_shared<Framework::Wallet::Wallet>();
    std::shared_ptr<FakeBalance> balance = std::make_shared<FakeBalance>();
    std::shared_ptr<NoConsent> consent = std::make_shared<NoConsent>();
    std::shared_ptr<IronSourceAdQualityService> adQuality = std::make_shared<IronSourceAdQualityService>(nullptr);
    std::shared_ptr<Support::Fakes::FakeTimeSync> clock = std::make_shared<Support::Fakes::FakeTimeSync>();
    std::shared_ptr<Support::Fakes::FakeUserData> user = std::make_shared<Support::Fakes::FakeUserData>();
};

// Counts lines, not occurrences: a line holding the text twice adds one. An empty text would match
// every line.
int CountLines(const std::vector<Support::LoggedLine>& lines, const std::string& part)
{
    int count = 0;
    for (const auto& line : lines)
        count += line.text.find(part) != std::string::npos ? 1 : 0;
    return count;
}

TEST_F(AdsServiceTest, InitializeHandsTheSdkThePlayerAndItsSegmentBeforeStartingItThenStartsAdQuality)
{
    auto service = Make();
    service->Initialize("42");

    const auto records = Sdk::IronSource::Records();
    // The whole list is compared, so an extra call or a changed order fails. The ids and the
    // segment have to be in place before init.
    EXPECT_EQ(records.Calls, (std::vector<std::string>{"setUserId(42)", "setDynamicUserId(42)", "setSegment", "init",
                                                       "shouldTrackNetworkState(true)", "validateIntegration"}));
    EXPECT_EQ(records.AppKeys, std::vector<std::string>{"1a2b3c4d"});
    // Fatal on purpose, since the next check indexes the first segment.
    ASSERT_EQ(records.Segments.size(), 1u);
    // From 10 March 00:00 to 20 March 12:00 is 10.5 days and the segment says "10": the started
    // day is dropped, not rounded up.
    EXPECT_EQ(records.Segments[0].customs, (std::map<std::string, std::string>{{"DaysFromRegistration", "10"}}));
    EXPECT_EQ(Sdk::IronSourceAdQuality::Records().Calls, std::vector<std::string>{"Initialize(42, 2, false)"});
    EXPECT_EQ(Sdk::IronSourceAdQuality::Records().AppKeys, std::vector<std::string>{"1a2b3c4d"});
    // The platform is Android: no consent is asked.
    EXPECT_EQ(consent->asked, 0);
    // False here means started but not yet confirmed. A failed start leaves the same value, as the
    // next test shows, so false alone does not tell the two apart.
    EXPECT_EQ(adQuality->AdQualityInitialized(), std::optional<bool>(false));

    // The SDK's confirmation arrives while frames run, not inside Initialize.
    Frames(2);
    EXPECT_EQ(adQuality->AdQualityInitialized(), std::optional<bool>(true));
    // A later start is answered again, but the segment's name is logged once per run.
    service->Initialize("42");
    Frames(2);
    // Both counts cover the two starts together, so the second Initialize must add neither line.
    EXPECT_EQ(CountLines(log.Lines(), "User's segment name: "), 1);
    EXPECT_EQ(CountLines(log.Lines(), "IronSource AdQuality SDK was successfully initialized"), 1);
    // The app key must not reach the log in any line; a failing check prints the line that holds
    // it.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("1a2b3c4d"), std::string::npos) << line.text;
}

// The same four calls run in both cases. With a confirmed start, player 7 gives Initialize, the
// repeated 7 gives nothing, 8 gives ChangeUserId and the repeated 8 gives nothing. With a failed
// start, the later calls neither change the user nor start again.
TEST_F(AdsServiceTest, AdQualityStartsOnceAndFollowsANewPlayerOnlyOnceConfirmed)
{
    struct Case
    {
        const char* name;
        std::optional<Sdk::ISAdQualityInitError> failure;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"confirmed", std::nullopt, {"Initialize(7, 2, false)", "ChangeUserId(8)"}},
        {"failed", Sdk::ISAdQualityInitError::IllegalAppKey, {"Initialize(7, 2, false)"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The SDK state is shared by the cases, so it is cleared and a new service is made each
        // time; otherwise the second case would see the first one's calls.
        Sdk::IronSourceAdQuality::Reset();
        // The outcome has to be set before Initialize, which is the call it decides.
        Sdk::IronSourceAdQuality::SetInitFailure(c.failure, "bad key");
        auto quality = std::make_shared<IronSourceAdQualityService>(nullptr);
        quality->Initialize("7", "k");
        Frames(2);
        EXPECT_EQ(quality->AdQualityInitialized(), std::optional<bool>(!c.failure.has_value()));
        quality->Initialize("7", "k"); // the same player: nothing
        quality->Initialize("8", "k");
        quality->Initialize("8", "k");
        Frames(2);
        EXPECT_EQ(Sdk::IronSourceAdQuality::Records().Calls, c.calls);
    }
    // The log spans both cases, so a count of one also shows that the confirmed case wrote no
    // failure line.
    EXPECT_EQ(CountLines(log.Lines(), "AdQuality SDK initialization failed :: Error type: IllegalAppKey\nMessage: bad key"),
              1);
}

TEST_F(AdsServiceTest, TheBalanceRefreshWritesOnlyANonZeroCreditAndPassesAFailureOn)
{
    struct Case
    {
        int credit;
        bool updated;
        int wallet;
    };
    // Zero counts as no answer: the wallet keeps its 3 and the result is false. The test is for
    // non-zero, not positive, so -2 is written just like 7.
    const Case cases[] = {{0, false, 3}, {7, true, 7}, {-2, true, -2}};
    auto service = Make();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.credit);
        // The cases share one wallet. Starting each from 3 makes a kept amount differ from every
        // credit in the table.
        wallet->Set(Currency::IronSource, 3);
        balance->balance.IronSource = c.credit;
        // Another currency in the same answer, which must not be copied: the diamond amount is
        // expected to stay 0.
        balance->balance.Diamonds = 99;
        auto task = service->UpdateBalance();
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result(), c.updated);
        EXPECT_EQ(service->GetCurrency(), c.wallet);
        EXPECT_EQ(wallet->GetAmountOf(Currency::Diamond), 0);
    }
    // A failed request must come out as a faulted task. Answering false would make it look like a
    // zero credit.
    balance->fail = true;
    auto failed = service->UpdateBalance();
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_TRUE(failed.IsFaulted());

    NullObjects::NullAdvertisingService none;
    // The null service answers -1, so its reply differs from an empty wallet's 0.
    EXPECT_EQ(none.GetCurrency(), -1);
    EXPECT_FALSE(none.UpdateBalance().Result());
    EXPECT_EQ(none.GetAdvertising<IRewardedVideo>(), nullptr);
}

TEST_F(AdsServiceTest, TheRewardedVideoRelaysTheSdkAndShowsTheDefaultPlacementForAnEmptyName)
{
    auto service = Make();
    auto video = service->GetAdvertising<IRewardedVideo>();
    ASSERT_NE(video, nullptr);
    std::vector<RewardedVideoEventType> events;
    std::vector<std::string> rewards;
    std::vector<bool> availability;
    // The handlers hold references to the local vectors, which is why the three subscriptions are
    // disposed before the test returns.
    auto a = video->RewardedVideoChanged().Subscribe([&](RewardedVideoEventType type) { events.push_back(type); });
    auto b = video->RewardedVideoRewardGot().Subscribe(
        [&](const RewardedVideRewardInfo& info)
        { rewards.push_back(info.PlacementName() + "/" + info.RewardName() + "/" + std::to_string(info.RewardAmount())); });
    auto c = video->AvailabilityChanged().Subscribe([&](bool available) { availability.push_back(available); });

    service->Initialize("42");
    // Initialize does not make a video available by itself; availability comes as frames run, and
    // is announced once.
    EXPECT_FALSE(video->CanShow());
    ASSERT_TRUE(RunUntil([&] { return video->CanShow(); }));
    EXPECT_EQ(availability, std::vector<bool>{true});
    EXPECT_EQ(video->GetPlacementInfo("BankFreeDiamonds").RewardAmount, 5);
    // An unknown placement gives an info with an empty name, not an exception or a null.
    EXPECT_EQ(video->GetPlacementInfo("Unknown").PlacementName, "");

    video->Show("");
    EXPECT_EQ(Sdk::IronSource::Records().Calls.back(), "showRewardedVideo(DefaultRewardedVideo)");
    // Both events are raised inside Show, so no frame is run before this check.
    EXPECT_EQ(events, (std::vector<RewardedVideoEventType>{RewardedVideoEventType::Opened, RewardedVideoEventType::Started}));
    // Showing already: the SDK fails the second show, which is logged and relayed.
    video->Show("ExtraReward");
    EXPECT_EQ(events.back(), RewardedVideoEventType::ShowFailed);
    EXPECT_EQ(CountLines(log.Lines(), "IronSource agent complete with error : Show Fail - A video is showing already"), 1);

    // Disposing detaches the video from the SDK's static events. The close raised next would
    // otherwise be a fourth entry after Opened, Started and ShowFailed.
    video->Dispose();
    Sdk::IronSourceEvents::onRewardedVideoAdClosedEvent().Raise();
    EXPECT_EQ(events.size(), 3u);
    a.Dispose();
    b.Dispose();
    c.Dispose();
}

TEST_F(AdsServiceTest, AnUnregisteredFormatGivesNothingAndOneWarning)
{
    // A format known to this test alone, so the service cannot have it registered. The lookup goes
    // by type and answers null instead of throwing.
    class OtherFormat : public IAdvertising
    {
    };
    auto service = Make();
    EXPECT_EQ(service->GetAdvertising<OtherFormat>(), nullptr);
    EXPECT_EQ(CountLines(log.Lines(), "Can't get advertising with "), 1);
}

TEST_F(AdsServiceTest, TheSettingsPickTheModeAndNeedAKey)
{
    struct Case
    {
        const char* file;
        IronSourceSettings::Mode mode;
    };
    // A key without a mode gives Sdk. Without a key the result is None, even when the file asks
    // for "sdk".
    const Case cases[] = {
        {R"({"IronSource":{"AppKey":"abcd1234"}})", IronSourceSettings::Mode::Sdk},
        {R"({"IronSource":{"AppKey":"abcd1234","Mode":"editor"}})", IronSourceSettings::Mode::Editor},
        {R"({"IronSource":{"AppKey":"abcd1234","Mode":"none"}})", IronSourceSettings::Mode::None},
        {R"({"IronSource":{"Mode":"sdk"}})", IronSourceSettings::Mode::None},
        {R"({})", IronSourceSettings::Mode::None},
    };
    Support::TempFolder folder;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        const auto path = folder.Path() / "settings.json";
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // Load reads it. Opening also truncates what the previous case wrote to the same path.
        std::ofstream(path) << c.file;
        std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_EQ(IronSourceSettings::Read(Framework::Configs::BuildSettings::Load(path)).AdsMode, c.mode);
    }
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("abcd1234"), std::string::npos) << line.text;
}

TEST_F(AdsServiceTest, TheDevelopmentDoubleCapsAPlacementAfterItsPlaysAndRewardsOneAfterTheClose)
{
    AdvertisingEditorData data;
    data.useDemo = true;
    data.setAvailableAfter = 500;
    data.demoTime = 1000;
    // Allows "Bank" two plays. The 5 is not what a play pays: each close rewards 1, so two plays
    // add up to 2.
    data.placements = {{"Bank", 2, "Diamonds", 5}};
    auto video = EditorIronSourceRewardedVideo::Create(nullptr, data);
    std::vector<RewardedVideoEventType> events;
    int rewarded = 0;
    auto a = video->RewardedVideoChanged().Subscribe([&](RewardedVideoEventType type) { events.push_back(type); });
    auto b = video->RewardedVideoRewardGot().Subscribe(
        [&](const RewardedVideRewardInfo& info)
        {
            EXPECT_EQ(info.PlacementName(), "Bank");
            rewarded += info.RewardAmount();
        });
    EXPECT_FALSE(video->CanShow());
    ASSERT_TRUE(RunUntil([&] { return video->CanShow(); }));
    // A placement absent from the data is answered with a marker name, so callers still get a
    // usable info.
    EXPECT_EQ(video->GetPlacementInfo("Other").RewardName, "NoEditorData");

    // Holds the state before any play and then after each one: Available, Available after the
    // first, Caped after the second.
    std::vector<PlacementState> states{video->GetPlacementState("Bank")};
    for (int play = 0; play < 2; ++play)
    {
        video->Show("Bank");
        // Also guards the wait below. If Show had added no event, the second turn would still see
        // the first play's Closed at the end and stop waiting at once.
        EXPECT_EQ(events.back(), RewardedVideoEventType::Started);
        ASSERT_TRUE(RunUntil([&] { return events.back() == RewardedVideoEventType::Closed; }));
        states.push_back(video->GetPlacementState("Bank"));
    }
    EXPECT_EQ(states, (std::vector<PlacementState>{PlacementState::Available, PlacementState::Available,
                                                   PlacementState::Caped}));
    EXPECT_EQ(rewarded, 2);

    // Without editor data the object is still created, and Show logs the reason instead of
    // throwing.
    auto missing = EditorIronSourceRewardedVideo::Create(nullptr, std::nullopt);
    missing->Show("Bank");
    EXPECT_EQ(CountLines(log.Lines(),
                         "Can't show RewardedVideo on editor because of AdvertisingEditorData has not found"),
              1);
    a.Dispose();
    b.Dispose();
}

} // namespace
