/*
 * Shows the level threshold dialog against a fake level table and profile and checks what each
 * slot displays. The fixture fills both fakes and binds them before it makes the dialog, which
 * reads them on every Show, so a test changes the profile's fields first and then shows. Slot 0
 * stands for the level after the player's, and slots that would pass the end of the table are
 * hidden. A counter in place of the analytics service checks that each show is tracked once.
 */
#include "Framework/ViewPool/PoolService.h"
#include "LevelViewTestSupport.h"
#include "Services/Analytics/GameEventsStub.h"
#include "Support/Levels/LevelFakes.h"
#include "Views/Levels/LevelDialogTemplates.h"

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::Levels;
using Drapo::PresentationLayer::Views::Bank::RewardCard::BaseRewardCard;
using Support::Levels::FakeLevelTable;
using Support::Levels::FakeProfile;
using Support::Levels::FakeRewardConverter;

// Overrides just the one event the dialog is expected to send, so a count that is too high or too
// low shows up directly in the tests.
class CountingOpenings final : public Drapo::Tests::GameEventsStub
{
public:
    void TrackOpenLevelProgress() override { ++openings; }
    int openings = 0;
};

class LevelThresholdDialogTest : public LevelViewTest
{
protected:
    // The order matters: the services and the reward card's pool are bound first, because Make
    // builds the dialog out of this container.
    LevelThresholdDialogTest()
    {
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserProfile>().FromInstance(profile);
        container.Bind<Drapo::ApplicationLayer::Levels::ILevelProgressionConfig>().FromInstance(table);
        container.Bind<Drapo::Api::Analytics::IGameEventsService>().FromInstance(events);
        container.Bind<Drapo::ApplicationLayer::Cache::IRewardConverterService>().FromInstance(converter);
        rewards.pools->Bind(LevelDialogTemplates::ThresholdReward());
        rewards.AddClothes(7, "Denim jacket", 2, "Blue Mill", 80);
        rewards.AddMakeUp(2, "Rose blush", 25);
        // Each entry is a level with its target closet value and its rewards. With the player at
        // level 3, the bar towards level 4 runs from 100 to 250, and the one towards level 5 from
        // 250 to 400.
        table->levels = {{3, {100, {Coins(20)}}}, {4, {250, {Coins(50), Clothes(7), MakeUp(2)}}}, {5, {400, {Diamonds(3)}}}};
        profile->level = 3;
        profile->closetValue = 175;
        dialogObject = &Make(LevelDialogTemplates::LevelThreshold());
    }

    // Index 0 is the level after the player's current one. The index isn't checked, so it must
    // stay below ThresholdSlots.
    LevelThresholdView& Slot(int index) { return *dialog().thresholds[static_cast<std::size_t>(index)].Get(); }
    // The cast is unchecked and holds only for components on UI objects, whose transform is a
    // RectTransform.
    RectTransform& Rect(Component& component) { return static_cast<RectTransform&>(component.GetTransform()); }

    std::shared_ptr<FakeProfile> profile = std::make_shared<FakeProfile>();
    std::shared_ptr<FakeLevelTable> table = std::make_shared<FakeLevelTable>();
    std::shared_ptr<CountingOpenings> events = std::make_shared<CountingOpenings>();
    std::shared_ptr<FakeRewardConverter> converter = std::make_shared<FakeRewardConverter>();
    // A pointer, because the dialog can be made only after the constructor's body has bound its
    // services, too late to initialise a reference member.
    LevelThresholdDialog* dialogObject = nullptr;
    LevelThresholdDialog& dialog() { return *dialogObject; }
};

TEST_F(LevelThresholdDialogTest, TheNextLevelShowsItsTargetThePlayersValueAndHalfTheBar)
{
    loop.Step();
    // Show is complete as soon as it returns, so the checks below need no frames in between.
    ASSERT_TRUE(dialog().Show().IsCompletedSuccessfully());
    EXPECT_TRUE(dialog().GetGameObject().ActiveSelf());
    EXPECT_EQ(dialog().currentLevelLabel->Text(), "3");
    LevelThresholdView& next = Slot(0);
    EXPECT_TRUE(next.GetGameObject().ActiveSelf());
    EXPECT_EQ(next.level->Text(), "4");
    EXPECT_EQ(next.wardrobeValue->Text(), "<sprite=0 tint=1>250");
    EXPECT_EQ(next.currentValue->Text(), "<sprite=0 tint=1>175");
    // The bar measures progress between two targets, not from zero: (175 - 100) / (250 - 100) =
    // 0.5.
    EXPECT_FLOAT_EQ(next.slider->Value(), 0.5f);
    const auto& fan = next.rewardsSpawner->ActiveItems();
    ASSERT_EQ(fan.size(), 3u);
    // The table lists the coins, the clothes and then the make-up, so the fan's order is the
    // dialog's own.
    EXPECT_TRUE(fan[0]->rewardCard->Reward()->MakeupId) << "make-up first";
    EXPECT_EQ(Slot(1).level->Text(), "5");
    // This bar begins at 250, and the value of 175 is held at 0 instead of turning negative.
    EXPECT_FLOAT_EQ(Slot(1).slider->Value(), 0.0f) << "no progress below the range";
    // The third slot would be level 6, but the table ends at 5.
    EXPECT_FALSE(Slot(2).GetGameObject().ActiveSelf()) << "past the table's last level";
    EXPECT_FALSE(dialog().closetValueLabel->GetGameObject().ActiveSelf());
    EXPECT_TRUE(dialog().toBeContinue->ActiveSelf());
    EXPECT_EQ(events->openings, 1);

    // The bar's first half filled, its second half empty, the level badge and the fan of cards
    // with their pictures.
    loop.Frames(10, 16);
    EXPECT_TRUE(LooksLike("level-threshold-dialog"));

    dialog().Hide();
    EXPECT_FALSE(dialog().GetGameObject().ActiveSelf());
    // 325 is past level 4's target and halfway to level 5's: (325 - 250) / (400 - 250) = 0.5. The
    // level stays at 3, so the slots keep their levels.
    profile->closetValue = 325;
    ASSERT_TRUE(dialog().Show().IsCompletedSuccessfully());
    EXPECT_EQ(Slot(0).currentValue->Text(), "<sprite=0 tint=1>325") << "each show fills afresh";
    EXPECT_FLOAT_EQ(Slot(1).slider->Value(), 0.5f);
    EXPECT_EQ(Slot(0).rewardsSpawner->ActiveItems().size(), 3u) << "the fan replaced, not added to";
    EXPECT_EQ(events->openings, 2);
}

TEST_F(LevelThresholdDialogTest, AtTheTopLevelOnlyTheFinalClosetValueShows)
{
    // Level 5 is the table's last, so there is no next level for any slot to show.
    profile->level = 5;
    profile->closetValue = 12345;
    loop.Step();
    ASSERT_TRUE(dialog().Show().IsCompletedSuccessfully());
    for (int index = 0; index < LevelDialogTemplates::ThresholdSlots; ++index)
        EXPECT_FALSE(Slot(index).GetGameObject().ActiveSelf()) << index;
    EXPECT_TRUE(dialog().closetValueLabel->GetGameObject().ActiveSelf());
    // Values from a thousand up are grouped with commas.
    EXPECT_EQ(dialog().closetValueLabel->Text(), "<sprite=0 tint=1>12,345");
    EXPECT_FALSE(dialog().toBeContinue->ActiveSelf());

    EXPECT_TRUE(LooksLike("level-threshold-dialog-top"));
    Tap(Rect(*dialog().closeButton.Get()));
    EXPECT_FALSE(dialog().IsShowing());
}

} // namespace
} // namespace ViewTests
