/*
 * Runs a LevelThresholdDialogPresenter against fakes and checks what it asks of its dialog, and in
 * which order. RecordingDialog and CountingEvents write into the same vector of lines, so the
 * place of the analytics call among the dialog calls can be asserted. A test fills the table and
 * the profile first and calls Start after that, because Start both builds the presenter and runs
 * its OnStart.
 */
#include "Analytics/GameEventsStub.h"
#include "Presenters/Levels/LevelThresholdDialogPresenter.h"
#include "Support/Levels/LevelFakes.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Drapo::PresentationLayer::Levels;
using namespace Support::Levels;

RewardModel Coins(int amount)
{
    RewardModel reward;
    reward.Currency = Drapo::Shared::Models::Balance::Currency::Coin;
    reward.CurrencyAmount = amount;
    return reward;
}
RewardModel Clothes(int id)
{
    RewardModel reward;
    reward.ClothesId = id;
    return reward;
}
RewardModel MakeUp(int id)
{
    RewardModel reward;
    reward.MakeupId = id;
    return reward;
}
RewardModel Hair(int id)
{
    RewardModel reward;
    reward.HairId = id;
    return reward;
}

// Every call as a line, in order.
class RecordingDialog final : public ILevelThresholdDialog
{
public:
    int ThresholdCount() const override { return slots; }
    void ShowThreshold(int index, const ThresholdInfo& info) override
    {
        calls.push_back("show " + std::to_string(index));
        shown.push_back(info);
    }
    void HideThreshold(int index) override { calls.push_back("hide " + std::to_string(index)); }
    void UpdateLevelTitle(int level) override { calls.push_back("title " + std::to_string(level)); }
    void ShowFinalValue(int closetValue) override { calls.push_back("final " + std::to_string(closetValue)); }

    // The number of slots the presenter has to fill or hide. With three of them and two levels
    // ahead, slots 0 and 1 are shown and slot 2 is hidden.
    int slots = 3;
    std::vector<std::string> calls;
    std::vector<ThresholdInfo> shown;
};

class CountingEvents final : public Drapo::Tests::GameEventsStub
{
public:
    explicit CountingEvents(std::vector<std::string>& calls) : _calls(calls) {}
    void TrackOpenLevelProgress() override { _calls.push_back("tracked"); }

private:
    std::vector<std::string>& _calls;
};

class LevelThresholdPresenterTest : public testing::Test
{
protected:
    void Start()
    {
        presenter = std::make_shared<LevelThresholdDialogPresenter>(
            &dialog, profile, table, std::make_shared<CountingEvents>(dialog.calls), converter);
        presenter->OnStart();
    }

    // Declared before the presenter and so destroyed after it: the presenter is given a raw
    // pointer to the dialog, and its events hold a reference to `calls`.
    RecordingDialog dialog;
    std::shared_ptr<FakeProfile> profile = std::make_shared<FakeProfile>();
    std::shared_ptr<FakeLevelTable> table = std::make_shared<FakeLevelTable>();
    std::shared_ptr<FakeRewardConverter> converter = std::make_shared<FakeRewardConverter>();
    std::shared_ptr<LevelThresholdDialogPresenter> presenter;
};

TEST_F(LevelThresholdPresenterTest, FillsTheLevelsAheadWhileTheTableHasThemThenTracksTheOpening)
{
    // Slot 0 runs from level 3's value to level 4's, 100 to 250, and carries the rewards of level
    // 4, the level being reached. Slot 1 runs from 250 to 400 with the empty rewards of level 5.
    // The five rewards of level 4 are mixed on purpose, so that the sorting shows.
    table->levels = {{3, {100, {Coins(5)}}}, {4, {250, {Coins(10), Clothes(1), Hair(21), MakeUp(2), Hair(25)}}},
                     {5, {400, {}}}};
    profile->level = 3;
    profile->closetValue = 175;
    Start();

    EXPECT_EQ(dialog.calls, (std::vector<std::string>{"title 3", "show 0", "show 1", "hide 2", "tracked"}))
        << "the slot past the table's last level is hidden; the opening is tracked after filling";
    ASSERT_EQ(dialog.shown.size(), 2u);
    const ThresholdInfo& first = dialog.shown[0];
    EXPECT_FLOAT_EQ(first.MinValue, 100.0f);
    EXPECT_FLOAT_EQ(first.MaxValue, 250.0f);
    EXPECT_FLOAT_EQ(first.CurrentValue, 175.0f);
    EXPECT_EQ(first.CurrentLevel, 3);
    // One conversion for each shown slot, including the one without rewards; the coins of level 3,
    // already reached, are not converted.
    ASSERT_EQ(converter->calls.size(), 2u);
    const auto& sorted = converter->calls[0];
    ASSERT_EQ(sorted.size(), 5u);
    EXPECT_EQ(sorted[0].HairId, 21) << "make-up and hair first, in their order";
    EXPECT_EQ(sorted[1].MakeupId, 2);
    EXPECT_EQ(sorted[2].HairId, 25);
    EXPECT_TRUE(sorted[3].Currency);
    EXPECT_EQ(sorted[4].ClothesId, 1);
    ASSERT_EQ(first.Rewards.size(), 4u) << "the converted list reaches the dialog: two hairs of one group folded";
    EXPECT_EQ(first.Rewards[0].HairId, 102);
    EXPECT_FLOAT_EQ(dialog.shown[1].MinValue, 250.0f);
    EXPECT_FLOAT_EQ(dialog.shown[1].MaxValue, 400.0f);
    EXPECT_TRUE(dialog.shown[1].Rewards.empty()) << "a level without rewards still shows";
}

TEST_F(LevelThresholdPresenterTest, AtTheTopOfTheTableOnlyTheClosetValueShows)
{
    // Level 2 is the last in the table, so there is no next value to fill a slot with.
    table->levels = {{1, {0, {}}}, {2, {100, {Coins(5)}}}};
    profile->level = 2;
    profile->closetValue = 1234;
    Start();
    EXPECT_EQ(dialog.calls,
              (std::vector<std::string>{"title 2", "hide 0", "hide 1", "hide 2", "final 1234", "tracked"}));
    EXPECT_TRUE(converter->calls.empty());
}

} // namespace
