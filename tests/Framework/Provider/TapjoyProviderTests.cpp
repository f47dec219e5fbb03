// The offer provider over the offer network's stand-in: the connection's statuses and critical
// lines, and how a load of the offer wall ends.

#include "Framework/Provider/Tapjoy/TapjoyProvider.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Sdk/Partners/PartnerWall.h"
#include "Platform/Sdk/Tapjoy/Tapjoy.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/GlobalResets.h"

#include <gtest/gtest.h>

namespace
{

namespace Sdk = Platform::Sdk::Tapjoy;
using namespace Kelbrin::Framework::Provider::Tapjoy;
using Api::TapjoyStatus;
using Platform::Engine::GameObject;

const Support::GlobalReset offersReset{[] { Sdk::Tapjoy::Reset(); }};

// Counts lines that hold the part, not occurrences. The log is not cleared between the cases of a
// test, so an expected 1 also rules out a repeat in another case.
int CountLines(const std::vector<Support::LoggedLine>& lines, const std::string& part)
{
    int count = 0;
    for (const auto& line : lines)
        count += line.text.find(part) != std::string::npos ? 1 : 0;
    return count;
}

class TapjoyProviderTest : public Support::EngineLoopTest
{
protected:
    TapjoyProviderTest()
    {
        settings->androidAppKey = "7e8f9a0b";
        settings->placementName = "OfferWall";
        provider->TapjoyStatusChanged()
            .Subscribe(
                [this](TapjoyStatus status)
                {
                    // Recorded before the id is sent, so ConnectSuccess comes first in the list
                    // even if SetUserId reported its own status at once.
                    statuses.push_back(status);
                    // As the service does: the player's id once connected.
                    if (status == TapjoyStatus::ConnectSuccess)
                        provider->SetUserId("42");
                })
            .LivesAsLongAsItsSource();
    }
    // Runs before the members are destroyed, so a status raised while disposing would still find
    // the list alive.
    ~TapjoyProviderTest() override { provider->Dispose(); }

    // A connected provider.
    void Connect()
    {
        // The 40 frames cover both answers, the connection's and then the id's, which the
        // fixture's subscriber asks for. A failed assertion here returns to the test, which goes
        // on.
        provider->Initialize();
        Frames(40);
        ASSERT_TRUE(provider->IsAvailable());
    }

    Support::LogCapture log;
    std::shared_ptr<TapjoySettings> settings = std::make_shared<TapjoySettings>();
    std::shared_ptr<Internal::TapjoyProvider> provider = std::make_shared<Internal::TapjoyProvider>(settings, nullptr);
    std::vector<TapjoyStatus> statuses;
};

TEST_F(TapjoyProviderTest, TheConnectionReportsEachStepAndOnlyTheIdsSuccessMakesTheWallAvailable)
{
    using enum TapjoyStatus;
    struct Case
    {
        Sdk::TapjoyOutcome outcome;
        std::vector<TapjoyStatus> statuses;
        bool available;
        const char* line;
    };
    // A failed connection gives a single status, because the subscriber sends the id on
    // ConnectSuccess alone. A refused id leaves the provider connected but not available.
    const Case cases[] = {
        {Sdk::TapjoyOutcome::Works, {ConnectSuccess, SetUserIDSuccess, BalanceUpdateSuccess}, true, nullptr},
        {Sdk::TapjoyOutcome::ConnectFails, {ConnectFailed}, false, "Connect Failure: code 503, message Service unavailable"},
        {Sdk::TapjoyOutcome::UserIdFails, {ConnectSuccess, SetUserIDError}, false, "The user id was refused"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // Reset comes before the outcome is chosen. It also empties the recorded keys, which is
        // why the check below expects a single key in every round.
        Sdk::Tapjoy::Reset();
        Sdk::Tapjoy::SetOutcome(c.outcome);
        statuses.clear();
        // A new provider starts the case without the last one's connection. The earlier
        // subscription belongs to the provider replaced here, so it has to be made again.
        provider = std::make_shared<Internal::TapjoyProvider>(settings, nullptr);
        provider->TapjoyStatusChanged()
            .Subscribe(
                [this](TapjoyStatus status)
                {
                    statuses.push_back(status);
                    if (status == TapjoyStatus::ConnectSuccess)
                        provider->SetUserId("42");
                })
            .LivesAsLongAsItsSource();
        provider->Initialize();
        Frames(60);
        EXPECT_EQ(statuses, c.statuses);
        EXPECT_EQ(provider->IsAvailable(), c.available);
        if (c.line)
            EXPECT_EQ(CountLines(log.Lines(), c.line), 1);
        EXPECT_EQ(Sdk::Tapjoy::Records().AppKeys, std::vector<std::string>{"7e8f9a0b"});
    }
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("7e8f9a0b"), std::string::npos) << line.text;
}

// How a load of the offer wall ends, by what the network answers.
TEST_F(TapjoyProviderTest, ALoadShowsTheWallOrEndsFalseWithItsLine)
{
    Connect();
    struct Case
    {
        const char* name;
        Sdk::TapjoyOutcome outcome;
        // The engine time by which the load should end: with the network's answer, or at the
        // provider's 30 s limit when none comes.
        int waitMs;
        bool shown;
        const char* line;
    };
    const Case cases[] = {
        {"the content arrives", Sdk::TapjoyOutcome::Works, 500, true, nullptr},
        {"the request fails", Sdk::TapjoyOutcome::RequestFails, 500, false,
         "Placement with name OfferWall failure request with error Network error"},
        {"no content", Sdk::TapjoyOutcome::NoContent, 500, false, "Placement OfferWall content not available"},
        {"no answer", Sdk::TapjoyOutcome::NoAnswer, 30000, false, "Placement OfferWall did not answer within 30 s"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Sdk::Tapjoy::SetOutcome(c.outcome);
        auto load = provider->LoadPlacement("OfferWall", {});
        // Stops 200 ms short of the expected end; the 20 frames below must cover the rest. With no
        // answer the load is still pending at 29800 ms, then the 30 s limit passes.
        Step(c.waitMs - 200);
        EXPECT_FALSE(load.IsCompleted()) << "it ends with the network's answer, not before";
        Frames(20);
        // A load that shows nothing still completes normally, with false as its result; the task
        // does not fault.
        ASSERT_TRUE(load.IsCompletedSuccessfully());
        EXPECT_EQ(load.Result(), c.shown);
        EXPECT_EQ(Sdk::Tapjoy::IsShowing(), c.shown);
        if (c.line)
            EXPECT_EQ(CountLines(log.Lines(), c.line), 1);
        // A wall is up just where the content was shown. It is closed so that IsShowing in the
        // next case tells of that case's own load.
        if (auto* close = GameObject::Find(Platform::Sdk::Partners::PartnerWall::CloseButtonName))
            close->GetComponent<Platform::Engine::Button>()->OnClick().Invoke();
    }
    Sdk::Tapjoy::SetOutcome(Sdk::TapjoyOutcome::Works);
    auto next = provider->LoadPlacement("OfferWall", {});
    Frames(40);
    ASSERT_TRUE(next.IsCompletedSuccessfully());
    EXPECT_TRUE(next.Result());
    const auto calls = Sdk::Tapjoy::Records().Calls;
    // The first case makes the placement, the failed request and the missing content keep it, the
    // time-out drops it, and the load above makes the second.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "CreatePlacement(OfferWall)"), 2)
        << "made once, and anew after the unanswered load dropped it";
}

TEST_F(TapjoyProviderTest, ReadyContentShowsAtOnceAndACancelledLoadDropsThePlacement)
{
    auto options = Sdk::Tapjoy::Options();
    options.ContentCached = true;
    Sdk::Tapjoy::SetOptions(options);
    Connect();
    auto load = provider->LoadPlacement("OfferWall", {});
    // No frame runs between the call and this check: with cached content the load is done when the
    // call returns.
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_TRUE(load.Result());
    EXPECT_TRUE(Sdk::Tapjoy::IsShowing());
    auto calls = Sdk::Tapjoy::Records().Calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "RequestContent(OfferWall)"), 0) << "no request was needed";
    GameObject::Find(Platform::Sdk::Partners::PartnerWall::CloseButtonName)
        ->GetComponent<Platform::Engine::Button>()
        ->OnClick()
        .Invoke();

    // The content was used up: the next load asks for it, and is cancelled before the answer.
    Sdk::Tapjoy::SetOutcome(Sdk::TapjoyOutcome::NoAnswer);
    Platform::CancellationTokenSource cancellation;
    auto cancelled = provider->LoadPlacement("OfferWall", cancellation.Token());
    Step(100);
    // Cancelling ends the load at once with false, not with an exception or a cancelled task.
    cancellation.Cancel();
    ASSERT_TRUE(cancelled.IsCompletedSuccessfully());
    EXPECT_FALSE(cancelled.Result());
    EXPECT_EQ(CountLines(log.Lines(), "Connecting to the placement with name OfferWall was canceled"), 1);
    // Goes past the 30 s limit counted from the load's start, so a timer left behind would have
    // logged by now.
    Step(31000);
    EXPECT_EQ(CountLines(log.Lines(), "did not answer"), 0) << "the ended load's time-out is gone with it";
    calls = Sdk::Tapjoy::Records().Calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "CreatePlacement(OfferWall)"), 1);
    // The outcome is still NoAnswer, yet this load completes at once: the cancelled load dropped
    // its placement, and the new one has its content cached and needs no answer.
    EXPECT_TRUE(provider->LoadPlacement("OfferWall", {}).IsCompletedSuccessfully()) << "a new placement, cached";
    calls = Sdk::Tapjoy::Records().Calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "CreatePlacement(OfferWall)"), 2);
}

} // namespace
