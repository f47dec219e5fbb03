// The level badge of the top menu and the level progress bar of the home screen: the ring's share
// of the way to the next level, the badge's width, the bar's slider, caption and next-level
// rewards, and the thresholds dialog both open.

#include "HomeScreenTestSupport.h"

#include "Presenters/ChallengeScreen/Levels/LevelCounterPresenter.h"
#include "Support/RewardViewTestSupport.h"
#include "Support/Text/CultureScope.h"
#include "Views/ChallengeScreen/Levels/LevelCounterView.h"
#include "Views/ChallengeScreen/Levels/LevelProgressBarView.h"
#include "Views/Levels/LevelThresholdDialog.h"

#include <climits>

namespace HomeScreenTests
{
namespace
{

using Drapo::PresentationLayer::Views::ChallengeScreen::LevelCounterView;
using Drapo::PresentationLayer::Views::ChallengeScreen::LevelProgressBarView;
using Drapo::Shared::Models::Rewards::Responses::RewardModel;
using Sources::Drapo::PresentationLayer::Presenters::ChallengeScreen::ILevelCounterView;
using Sources::Drapo::PresentationLayer::Presenters::ChallengeScreen::LevelCounterPresenter;
using Level = Support::Levels::FakeLevelTable::Level;

class LevelBarTest : public HomeScreenTest
{
protected:
    LevelCounterView& Counter() const { return Named<LevelCounterView>("LevelCounter"); }
    LevelProgressBarView& Bar() const { return Named<LevelProgressBarView>("LevelProgressBar"); }
    float Ring() const { return Counter().progressImage->FillAmount(); }
    float BadgeWidth() const { return RectNamed("LevelCounterBadge").SizeDelta().x; }
    void SetCloset(int value) { profile->SetClosetValue(profile->closetValue, value, true); }
    void LevelUp(int to)
    {
        profile->IncreaseLevel(Drapo::Shared::Models::Rewards::Responses::LevelUpdateEvent(profile->level, to, {}));
    }
};

class RecordingCounterView final : public ILevelCounterView
{
public:
    void UpdateLevelProgress(int level, float progress) override { shown = {level, progress}; }
    std::pair<int, float> shown;
};

TEST_F(LevelBarTest, TheRingsShareIsAWholePercentageOfTheRangeThatNeitherOverflowsNorPassesItsEnds)
{
    struct Case
    {
        int low;
        int high;
        int closet;
        float percent;
    };
    const Case cases[] = {
        {1000, 3000, 1999, 49.0f},          // truncated, not 49.95
        {1000, 1000, 1000, 0.0f},           // equal thresholds
        {1000, INT_MAX, 2000000000, 93.0f}, // the table's top: 64-bit product, no overflow
        {1000, INT_MAX, INT_MAX - 1, 99.0f},
        {1000, 3000, 3500, 100.0f}, // past the next threshold: full, not more
        {1000, 3000, -50, 0.0f},    // below the range
        {INT_MIN + 1, INT_MAX, INT_MAX, 100.0f},
    };
    for (const Case& c : cases)
    {
        levelTable->levels = {{1, {c.low, {}}}};
        if (c.high != INT_MAX)
            levelTable->levels[2] = {c.high, {}};
        RecordingCounterView view;
        LevelCounterPresenter presenter(&view, profile, levelTable);
        EXPECT_EQ(presenter.CalculateProgress(c.closet, 1, 2), c.percent)
            << c.low << ".." << c.high << " at " << c.closet;
    }
}

TEST_F(LevelBarTest, TheCounterFollowsTheClosetValueAtOnceAndWidensForThreeDigitLevels)
{
    levelTable->levels = {{0, {0, {}}}, {1, {0, {}}}, {2, {1000, {}}}, {3, {3000, {}}}, {4, {6000, {}}}};
    profile->level = 2;
    profile->closetValue = 1999;
    LoadScreen();
    EXPECT_EQ(TextOf(Counter().levelText), "2");
    EXPECT_FLOAT_EQ(Ring(), 0.49f);

    // Past the next threshold: the level the table gives at once, the profile still at 2.
    SetCloset(3500);
    EXPECT_EQ(TextOf(Counter().levelText), "3");
    EXPECT_FLOAT_EQ(Ring(), 0.16f);
    EXPECT_EQ(TextOf(Bar().currentLevel), "2") << "the bar waits for the level-up";
    // The table's top: the next threshold is the largest integer, the ring stays near empty.
    SetCloset(7000);
    EXPECT_EQ(TextOf(Counter().levelText), "4");
    EXPECT_FLOAT_EQ(Ring(), 0.0f);

    const float narrow = BadgeWidth();
    Counter().UpdateLevelProgress(99, 10.0f);
    EXPECT_EQ(BadgeWidth(), narrow) << "two digits keep the short badge";
    Counter().UpdateLevelProgress(100, 10.0f);
    EXPECT_GT(BadgeWidth(), narrow) << "three digits set the lerps to 1";
    Counter().UpdateLevelProgress(7, 10.0f);
    EXPECT_EQ(BadgeWidth(), narrow);
}

TEST_F(LevelBarTest, TheBarShowsTheNextLevelsRewardsMakeUpAndHairFirstAndTheClosetValueInItsRange)
{
    Support::ScopedCulture culture("en-US");
    levelTable->levels = {{1, {0, {}}},
                          {2, {10000, {}}},
                          {3, {20000, {ViewTests::Coins(50), ViewTests::MakeUp(4), ViewTests::Diamonds(3),
                                       ViewTests::Hair(31), ViewTests::Clothes(9)}}}};
    profile->level = 2;
    profile->closetValue = 12345;
    LoadScreen();
    ASSERT_EQ(rewardConverter->calls.size(), 1u);
    const std::vector<RewardModel>& ordered = rewardConverter->calls[0];
    ASSERT_EQ(ordered.size(), 5u);
    EXPECT_TRUE(ordered[0].MakeupId && ordered[1].HairId) << "make-up and hair first";
    EXPECT_EQ(ordered[2].CurrencyAmount, 50);
    EXPECT_EQ(ordered[3].CurrencyAmount, 3);
    EXPECT_TRUE(ordered[4].ClothesId) << "the others keep their order";
    EXPECT_EQ(Bar().rewardsSpawner->ActiveItems().size(), 5u);
    EXPECT_EQ(TextOf(Bar().currentLevel), "2");
    EXPECT_EQ(TextOf(Bar().inspirationText), "<sprite=0>12,345 / <sprite=0>20,000");
    EXPECT_EQ(Bar().progressSlider->MinValue(), 10000.0f);
    EXPECT_EQ(Bar().progressSlider->MaxValue(), 20000.0f);
    EXPECT_EQ(Bar().progressSlider->Value(), 12345.0f);

    // A closet-value change redraws it in the same range.
    SetCloset(15000);
    EXPECT_EQ(TextOf(Bar().inspirationText), "<sprite=0>15,000 / <sprite=0>20,000");
    EXPECT_EQ(TextOf(Bar().currentLevel), "2");

    // The level-up moves the range up: the maximum first, so the value is clamped once, into the
    // new range (the minimum first would meet the old maximum).
    levelTable->levels[4] = {40000, {ViewTests::Coins(5)}};
    std::vector<std::pair<float, float>> ranges;
    auto listener = Bar().progressSlider->OnValueChanged().AddListener(
        [&](float) { ranges.emplace_back(Bar().progressSlider->MinValue(), Bar().progressSlider->MaxValue()); });
    LevelUp(3);
    EXPECT_EQ(ranges, (std::vector<std::pair<float, float>>{{20000.0f, 40000.0f}}));
    EXPECT_EQ(TextOf(Bar().currentLevel), "3");
    EXPECT_EQ(Bar().rewardsSpawner->ActiveItems().size(), 1u);

    // No next level in the table: no rewards and the largest integer as maximum.
    LevelUp(4);
    EXPECT_EQ(TextOf(Bar().currentLevel), "4");
    EXPECT_TRUE(Bar().rewardsSpawner->ActiveItems().empty());
    EXPECT_EQ(Bar().progressSlider->MaxValue(), static_cast<float>(INT_MAX));
    EXPECT_EQ(Bar().progressSlider->MinValue(), 40000.0f);
    EXPECT_EQ(TextOf(Bar().inspirationText), "<sprite=0>15,000 / <sprite=0>2,147,483,647");
    listener.Dispose();
}

TEST_F(LevelBarTest, BothOpenTheThresholdsDialogAndAMissingDialogIsLogged)
{
    expectedErrors = {"Level counter view open dialog click failed", "LevelThresholdDialog"};
    LoadScreen();
    // No template yet: the counter logs its own line, the bar the exception itself.
    Tap(RectNamed("LevelCounter"));
    loop.Frames(3, 16);
    EXPECT_GE(CountLogged("Level counter view open dialog click failed"), 1);
    Tap(RectNamed("LevelProgressBar"));
    loop.Frames(3, 16);
    EXPECT_GE(CountLogged("LevelThresholdDialog"), 2);
}

TEST_F(LevelBarTest, ATapOnTheCounterOrTheBarShowsTheThresholdsDialog)
{
    dialogPrefabs->prefabs.push_back(Framework::Dialogs::DialogPrefab::Of(
        Drapo::PresentationLayer::Views::Levels::LevelDialogTemplates::LevelThreshold()));
    LoadScreen();
    Tap(RectNamed("LevelCounter"));
    loop.Frames(20, 16);
    auto* dialog = GameObject::Find("LevelThresholdDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->ActiveInHierarchy());
    dialog->SetActive(false);
    Tap(RectNamed("LevelProgressBar"));
    loop.Frames(20, 16);
    EXPECT_TRUE(dialog->ActiveInHierarchy());
}

} // namespace
} // namespace HomeScreenTests
