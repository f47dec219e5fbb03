// The survey provider over the survey network's stand-in: the SDK's start, its callbacks turned
// into statuses, the ready map and what showing a placement does.

#include "Framework/Provider/TapResearch/TapResearchProvider.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Sdk/Partners/PartnerWall.h"
#include "Platform/Sdk/TapResearch/TapResearch.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/GlobalResets.h"

#include <gtest/gtest.h>

namespace
{

namespace Sdk = Platform::Sdk::TapResearch;
using namespace Kelbrin::Framework::Provider::TapResearch;
using Api::TapResearchPlacementStatus;
using Platform::Engine::GameObject;

const Support::GlobalReset surveysReset{[] { Sdk::TapResearch::Reset(); }};

// Turns a status into text such as "Ready wall", so a whole sequence compares as strings. The
// enum's numeric value picks the name: the table must keep the enum's order and gain an entry with
// each new status.
std::string Describe(const Api::TapResearchPlacementInfo& info)
{
    static const char* names[] = {"Ready", "Opened", "Dismissed", "Unavailable", "Reward"};
    return std::string(names[static_cast<int>(info.PlacementStatus)]) + " " + info.PlacementId;
}

int CountLines(const std::vector<Support::LoggedLine>& lines, const std::string& part)
{
    int count = 0;
    for (const auto& line : lines)
        count += line.text.find(part) != std::string::npos ? 1 : 0;
    return count;
}

// Presses a button found by its object's name. A failed assertion returns from this helper alone:
// the test is marked failed, but the caller goes on to its next line.
void Tap(const char* name)
{
    auto* object = GameObject::Find(name);
    ASSERT_NE(object, nullptr) << name;
    object->GetComponent<Platform::Engine::Button>()->OnClick().Invoke();
}

class TapResearchProviderTest : public Support::EngineLoopTest
{
protected:
    TapResearchProviderTest()
    {
        Sdk::TapResearchOptions options;
        // "wall" has a survey wall, "event" is also marked as an event, and "closed" has no survey
        // wall; ShowContent takes a different path for each.
        options.Placements = {{"wall"}, {"event", true, true}, {"closed", false}};
        Sdk::TapResearch::SetOptions(options);
        settings->androidAppKey = "5f0c1e2d";
        settings->bankPlacementIdAndroid = "wall";
        provider->TapResearchPlacementStatusChanged()
            .Subscribe([this](const Api::TapResearchPlacementInfo& info) { statuses.push_back(Describe(info)); })
            .LivesAsLongAsItsSource();
    }

    Support::LogCapture log;
    std::shared_ptr<TapResearchSettings> settings = std::make_shared<TapResearchSettings>();
    std::shared_ptr<Internal::TapResearchProvider> provider =
        std::make_shared<Internal::TapResearchProvider>(settings, nullptr);
    std::vector<std::string> statuses;
};

TEST_F(TapResearchProviderTest, TheSdkStartsWithTheKeyAndTheIdAndItsCallbacksBecomeStatuses)
{
    provider->InitializeByUserId("42");
    EXPECT_TRUE(provider->IsInited());
    const auto records = Sdk::TapResearch::Records();
    EXPECT_EQ(records.Calls, (std::vector<std::string>{"Configure", "SetUniqueUserIdentifier(42)", "SetDebugMode(false)"}));
    EXPECT_EQ(records.ApiTokens, std::vector<std::string>{"5f0c1e2d"});
    // The answers arrive through the engine loop, so nothing is reported inside the call itself.
    EXPECT_TRUE(statuses.empty());
    Frames(70);
    EXPECT_EQ(statuses, (std::vector<std::string>{"Ready wall", "Ready event", "Ready closed"}));

    // Not ready, or ready without its survey wall: one critical line each, nothing shown.
    provider->ShowContent("unknown");
    // This id passes the ready check, having reported "Ready closed", and is stopped by the check
    // for a survey wall.
    provider->ShowContent("closed");
    EXPECT_EQ(CountLines(log.Lines(), "There is no ready to show placement with id = unknown"), 1);
    EXPECT_EQ(CountLines(log.Lines(), "SurveyWall is not available for placementId = closed"), 1);
    EXPECT_FALSE(Sdk::TapResearch::IsShowing());

    provider->ShowContent("event");
    EXPECT_EQ(Sdk::TapResearch::Records().Calls.back(), "DisplayEvent(event)") << "an event is shown as the event";
    Tap(Platform::Sdk::Partners::PartnerWall::CloseButtonName);
    provider->ShowContent("wall");
    EXPECT_EQ(Sdk::TapResearch::Records().Calls.back(), "ShowSurveyWall(wall)");
    ASSERT_TRUE(Sdk::TapResearch::IsShowing());
    // Done completes the survey but leaves the wall up, so the close button is still there to be
    // tapped next.
    Tap(Sdk::TapResearch::DoneButtonName);
    Tap(Platform::Sdk::Partners::PartnerWall::CloseButtonName);
    EXPECT_FALSE(Sdk::TapResearch::IsShowing());
    EXPECT_EQ(std::vector<std::string>(statuses.begin() + 3, statuses.end()),
              (std::vector<std::string>{"Opened event", "Dismissed event", "Opened wall", "Dismissed wall", "Reward wall"}))
        << "a completed survey's reward follows its dismissal";
    // The app key must not appear in a log line, whatever the line's level.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("5f0c1e2d"), std::string::npos) << line.text;
}

TEST_F(TapResearchProviderTest, AnUnavailablePlacementLeavesTheReadyMapAndANetworkThatNeverAnswersReportsNothing)
{
    provider->InitializeByUserId("42");
    Frames(70);
    Sdk::TapResearch::Reset();
    Sdk::TapResearchOptions options;
    options.Placements = {{"wall"}};
    Sdk::TapResearch::SetOptions(options);
    Sdk::TapResearch::SetPlacementAvailability(Sdk::PlacementAvailability::Unavailable);
    provider->InitializeByUserId("42");
    Frames(70);
    EXPECT_EQ(statuses.back(), "Unavailable wall");
    provider->ShowContent("wall");
    EXPECT_EQ(CountLines(log.Lines(), "There is no ready to show placement with id = wall"), 1);

    Sdk::TapResearch::Reset();
    // Cleared so that the empty check below speaks of the silent start alone.
    statuses.clear();
    Sdk::TapResearch::SetOptions(options);
    Sdk::TapResearch::SetPlacementAvailability(Sdk::PlacementAvailability::NoAnswer);
    provider->InitializeByUserId("42");
    // The other starts were answered within 70 frames; 200 leaves ample room for a late status to
    // show up.
    Frames(200);
    EXPECT_TRUE(statuses.empty());
}

} // namespace
