// The reward screens' video pacing against a fake rewarded-video front and the device's stored
// settings in a temporary folder.

#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Text/Json.h"
#include "Services/ExtraRewardsFlow/ExtraRewardsFlowService.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Fakes/Advertising/FakeAdvertisingProvider.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{

using namespace Drapo::ApplicationLayer::ExtraRewardsFlow;
using Platform::Engine::PlayerPrefs;

// Each flow in the braces reads: placement, step, whether its counter is kept across runs, whether
// it offers the video at all.
ExtraRewardsFlowModel Flows(std::vector<ExtraRewardFlow> flows)
{
    return ExtraRewardsFlowModel{std::move(flows)};
}

// Each test gets its own settings folder and a provider that has a video ready, so a refusal comes
// from the pacing unless the test turns the provider off.
class ExtraRewardsFlowTest : public testing::Test
{
protected:
    ExtraRewardsFlowTest()
    {
        // The members are built before this body runs, so the folder exists when the settings are
        // opened in it.
        PlayerPrefs::Open(folder.Path());
        provider->canShow = true;
    }
    // Closes the settings in the body, before the members go, so the folder outlives their use.
    ~ExtraRewardsFlowTest() override { PlayerPrefs::Close(); }

    // The configuration arrives through `UpdateModel`; a service that never got one offers
    // nothing, as a test below shows.
    std::unique_ptr<ExtraRewardsFlowService> Make(const ExtraRewardsFlowModel& model)
    {
        auto service = std::make_unique<ExtraRewardsFlowService>(provider, nullptr);
        service->UpdateModel(model);
        return service;
    }

    // Asking is not free of effects: each `CanShowAds` with a video ready counts as an occasion,
    // so `count` calls move the placement's counter on.
    static std::vector<bool> Answers(ExtraRewardsFlowService& service, const std::string& placement, int count)
    {
        std::vector<bool> answers;
        for (int i = 0; i < count; ++i)
            answers.push_back(service.CanShowAds(placement));
        return answers;
    }

    // Reads the settings directly and not through the service, so it shows what was really
    // written. Something must have been stored first.
    static SavedExtraRewardFlow Stored()
    {
        return Platform::Text::Json::Deserialize<SavedExtraRewardFlow>(
            PlayerPrefs::GetString(ExtraRewardsFlowService::SavedDataKey));
    }

    Support::LogCapture log;
    Support::TempFolder folder;
    std::shared_ptr<Support::Fakes::FakeAdvertisingProvider> provider =
        std::make_shared<Support::Fakes::FakeAdvertisingProvider>();
};

TEST_F(ExtraRewardsFlowTest, EachPlacementOffersTheVideoOnEveryStepPlusOnethOccasion)
{
    struct Case
    {
        const char* name;
        ExtraRewardFlow flow;
        std::vector<bool> answers;
    };
    // Step 2 means two refusals and then an offer, so occasions 3 and 6 get the video. Step 0
    // offers each time, and -1 never does.
    const Case cases[] = {
        {"step 2", {"Voting", 2, true, true}, {false, false, true, false, false, true}},
        {"step 0", {"Voting", 0, true, true}, {true, true, true}},
        {"never (-1)", {"Voting", -1, true, true}, {false, false, false}},
        {"no offers", {"Voting", 0, true, false}, {false, false, false}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The flows keep their counters across runs, so one left by an earlier case could
        // otherwise carry into the next.
        PlayerPrefs::DeleteAll();
        auto service = Make(Flows({c.flow}));
        EXPECT_EQ(Answers(*service, "Voting", static_cast<int>(c.answers.size())), c.answers);
        service->SaveData();
        // A placement that never offers makes no counter.
        EXPECT_EQ(Stored().SavedFlowData.size(), c.flow.OfferAds && c.flow.AdsStep != -1 ? 1u : 0u);
    }
}

TEST_F(ExtraRewardsFlowTest, OccasionsWithoutAVideoDoNotCountAndNothingOffersBeforeAConfiguration)
{
    auto unconfigured = std::make_unique<ExtraRewardsFlowService>(provider, nullptr);
    EXPECT_FALSE(unconfigured->CanShowAds("Voting"));
    // Without a configuration there is nothing to store: the key stays empty and one warning is
    // logged. The refusal above adds no line of its own, or the count would be 2.
    unconfigured->SaveData();
    EXPECT_EQ(PlayerPrefs::GetString(ExtraRewardsFlowService::SavedDataKey), "");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].type, Platform::LogType::Warning);
    EXPECT_NE(log.Lines()[0].text.find("Failed to Save Data for ExtraRewardFlow, cashed flow is null"), std::string::npos);

    auto service = Make(Flows({{"Voting", 1, true, true}}));
    provider->canShow = false;
    // Three occasions pass with no video ready. Had they counted at step 1, the first answer after
    // them would be true; it is false, so counting starts only then.
    EXPECT_EQ(Answers(*service, "Voting", 3), (std::vector<bool>{false, false, false}));
    provider->canShow = true;
    EXPECT_EQ(Answers(*service, "Voting", 2), (std::vector<bool>{false, true}));
}

TEST_F(ExtraRewardsFlowTest, APlacementWithoutAFlowPacesByCommonOnACounterOfItsOwnOrNeverWithoutCommon)
{
    auto service = Make(Flows({{"Common", 1, true, true}, {"Daily", 0, true, true}}));
    EXPECT_EQ(Answers(*service, "Voting", 1), std::vector<bool>{false});
    // Voting and Submit both follow Common's step 1. On a shared counter Submit's first answer
    // would be true, as Voting has used one occasion already; its false shows a counter of its
    // own.
    EXPECT_EQ(Answers(*service, "Submit", 2), (std::vector<bool>{false, true}));
    EXPECT_EQ(Answers(*service, "Voting", 1), std::vector<bool>{true});
    EXPECT_EQ(Answers(*service, "Daily", 2), (std::vector<bool>{true, true}));
    service->SaveData();
    std::vector<std::string> stored;
    for (const auto& flow : Stored().SavedFlowData)
        stored.push_back(flow.Placement);
    // Counters are stored under the placement asked for, in the order of first asking. Common
    // lends its step and gets no entry.
    EXPECT_EQ(stored, (std::vector<std::string>{"Voting", "Submit", "Daily"}));

    auto withoutCommon = Make(Flows({{"Daily", 0, true, true}}));
    EXPECT_EQ(Answers(*withoutCommon, "Voting", 3), (std::vector<bool>{false, false, false}));
    withoutCommon->SaveData();
    EXPECT_EQ(Stored().SavedFlowData.size(), 1u); // Daily's counter read back; none for Voting
}

TEST_F(ExtraRewardsFlowTest, OnlyTheFlowsConfiguredToReuseTheirSessionContinueAfterARestart)
{
    // The same step for both, so that keeping the counter is the one difference between them.
    const auto model = Flows({{"Voting", 2, true, true}, {"Daily", 2, false, true}});
    {
        auto service = Make(model);
        // Two occasions each leave both placements one short of an offer, the point where a kept
        // counter and a fresh one answer differently.
        Answers(*service, "Voting", 2);
        Answers(*service, "Daily", 2);
        service->OnFocusChanged(true); // a gain stores nothing
        EXPECT_EQ(PlayerPrefs::GetString(ExtraRewardsFlowService::SavedDataKey), "");
        // Losing focus stores the counters, without any call of `SaveData`.
        service->OnFocusChanged(false);
    }
    // A new run on the same data folder.
    PlayerPrefs::Close();
    PlayerPrefs::Open(folder.Path());
    {
        auto service = Make(model);
        // Voting goes on from 2 and offers at once; Daily starts again at 0 and refuses.
        EXPECT_EQ(Answers(*service, "Voting", 1), std::vector<bool>{true});
        EXPECT_EQ(Answers(*service, "Daily", 1), std::vector<bool>{false});
        // Reuse switched off in the configuration: the counter made with it stops being stored.
        service->UpdateModel(Flows({{"Voting", 2, false, true}}));
        Answers(*service, "Voting", 1);
        // `Dispose` stores as well. The text it writes replaces the one from the first run, which
        // still held Voting's counter.
        service->Dispose();
        EXPECT_TRUE(Stored().SavedFlowData.empty());
    }
}

TEST_F(ExtraRewardsFlowTest, StoredCountersThatDoNotReadAsTheStoredObjectReadAsNone)
{
    // A wrong root, no JSON at all, and the right object with a number where the list belongs.
    for (const char* text : {"[1,2]", "not json", "{\"SavedFlowData\":3}"})
    {
        SCOPED_TRACE(text);
        PlayerPrefs::SetString(ExtraRewardsFlowService::SavedDataKey, text);
        auto service = Make(Flows({{"Voting", 1, true, true}}));
        EXPECT_EQ(Answers(*service, "Voting", 2), (std::vector<bool>{false, true}));
    }
    // The unreadable text is passed over silently, and the counter starts at 0, hence false and
    // then true at step 1.
    EXPECT_TRUE(log.Lines().empty());
}

} // namespace
