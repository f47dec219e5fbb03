// Gift grids: the places of the animated grid, the card grid's columns and arrangement, the orders
// of both with hair folded into its groups, the gifts appearing and flying on stepped frames, a
// show overtaken by a clear or another show, and the card grid as the player sees it.

#include "Platform/Engine/GameObject.h"
#include "Services/Cache/RewardConverterService.h"
#include "Support/RewardViewTestSupport.h"

#include <cmath>

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::Gifts;
using Drapo::Api::Rewards::GiftRotationSide;
using Drapo::Api::Rewards::GiftViewModel;
using Framework::Timers::GiftGridParameters;
using Framework::Timers::HorizontalOrder;

// Columns stand 200 apart and rows 250 apart, while a gift on its own is moved 40 off the centre
// to the side that `order` names.
GiftGridParameters ThreeColumns(HorizontalOrder order)
{
    GiftGridParameters grid;
    grid.horizontalOrder = order;
    grid.columnsNum = 3;
    grid.horizontalOffset = 200.0f;
    grid.verticalOffset = 250.0f;
    grid.singleItemHorizontalOffset = 40.0f;
    return grid;
}

TEST(GiftGridPlacesTest, GiftsFillBalancedColumnsTiltedInACheckerboard)
{
    // One gift's expected place: its position, its tilt and the side it slides in from, given as
    // -1 or 1. The tilt and the slide-in side are separate values, since mirroring the grid swaps
    // the first and keeps the second.
    struct Place
    {
        float x;
        float y;
        GiftRotationSide side;
        int from;
    };
    struct Case
    {
        const char* name;
        GiftGridParameters grid;
        Vector3 centre;
        std::vector<Place> places;
    };
    using enum GiftRotationSide;
    // In the case that uses these, three columns bring the horizontal step from 200 down to 185,
    // and two rows bring the vertical one from 250 to 225, which puts the rows at 112.5 above and
    // below the centre.
    GiftGridParameters shrunk = ThreeColumns(HorizontalOrder::FirstRight);
    shrunk.horizontalShrinkParams = {10.0f, 5.0f, 2};
    shrunk.verticalShrinkParams = {0.0f, 25.0f, 1};
    // Gifts go row by row, and each column is centred by its own count. Five gifts in three
    // columns give columns of two, two and one: the full ones stand at 125 and -125, the short one
    // at 0. A lone gift ignores the columns: with its centre at 10 it stands at 10 + 40 = 50 or 10
    // - 40 = -30. Two gifts still use the three-column places, 10 + 200 = 210 and 10.
    const std::vector<Case> cases = {
        {"five gifts, first on the right",
         ThreeColumns(HorizontalOrder::FirstRight),
         {0.0f, 0.0f, 0.0f},
         {{200, 125, Left, -1}, {0, 125, Center, 1}, {-200, 0, Left, 1}, {200, -125, Right, -1}, {0, -125, Center, 1}}},
        {"five gifts, first on the left: mirrored, the tilts swapped, the slide-in sides kept",
         ThreeColumns(HorizontalOrder::FirstLeft),
         {0.0f, 0.0f, 0.0f},
         {{-200, 125, Right, -1}, {0, 125, Center, 1}, {200, 0, Right, 1}, {-200, -125, Left, -1}, {0, -125, Center, 1}}},
        {"three columns and two rows shrink both distances",
         shrunk,
         {0.0f, 0.0f, 0.0f},
         {{185, 112.5f, Left, -1}, {0, 112.5f, Center, 1}, {-185, 0, Left, 1}, {185, -112.5f, Right, -1}, {0, -112.5f, Center, 1}}},
        {"a lone gift on the right", ThreeColumns(HorizontalOrder::FirstRight), {10.0f, 20.0f, 0.0f}, {{50, 20, Right, 1}}},
        {"a lone gift on the left", ThreeColumns(HorizontalOrder::FirstLeft), {10.0f, 20.0f, 0.0f}, {{-30, 20, Left, -1}}},
        {"two gifts fill the first two of three columns, off the centre",
         ThreeColumns(HorizontalOrder::FirstRight),
         {10.0f, 20.0f, 0.0f},
         {{210, 20, Left, -1}, {10, 20, Center, 1}}},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The number of gifts is taken from the expected places, so a case has no separate count
        // to keep in step.
        const auto places =
            GiftsGridView::GetRewardsPositionsData(test.grid, test.centre, static_cast<int>(test.places.size()));
        ASSERT_EQ(places.size(), test.places.size());
        for (std::size_t index = 0; index < places.size(); ++index)
        {
            SCOPED_TRACE(index);
            ExpectNear(places[index].Position, {test.places[index].x, test.places[index].y, 0.0f});
            EXPECT_EQ(places[index].RotationSide, test.places[index].side);
            EXPECT_EQ(places[index].AnimationHorizontalSide, test.places[index].from);
        }
    }
    // No gifts give an empty list.
    EXPECT_TRUE(GiftsGridView::GetRewardsPositionsData(ThreeColumns(HorizontalOrder::FirstRight), {}, 0).empty());
}

TEST(GiftGridPlacesTest, TheCardGridCountsItsColumnsByWhatTheLastRowWouldHold)
{
    const HorizontalFillGridModel grid;
    // The index is the number of cards. Three columns are used unless they would leave one card
    // alone in the last row, and then two: 4 cards would be 3 + 1 and 7 would be 3 + 3 + 1, so
    // both take two columns, while 5 as 3 + 2 keeps three. No cards have no columns.
    const std::vector<int> columns{0, 2, 3, 3, 2, 3, 3, 2};
    for (int count = 0; count < static_cast<int>(columns.size()); ++count)
        EXPECT_EQ(grid.GetColumns(count), columns[static_cast<std::size_t>(count)]) << count << " cards";
    // Rows count downwards as negative numbers. Card 4 of 5 is in three columns, so column 4 % 3 =
    // 1 and row 4 / 3 = 1, given as -1. Card 3 of 4 is in two columns and lands on the same index.
    // The empty list, with its zero columns, must still answer {0, 0}.
    EXPECT_EQ(grid.GetGridIndexForListElement(4, 5), (GridIndex{1, -1}));
    EXPECT_EQ(grid.GetGridIndexForListElement(3, 4), (GridIndex{1, -1}));
    EXPECT_EQ(grid.GetGridIndexForListElement(0, 0), (GridIndex{0, 0}));
}

class GiftGridTest : public RewardViewTest
{
protected:
    // Group 30 has several hairs and group 40 a single one, so folding can be checked for both.
    // Hair 999 is in neither, which makes it the unknown hair of the ordering test.
    GiftGridTest()
    {
        container.BindInterfacesTo<Drapo::ApplicationLayer::Cache::RewardConverterService>().AsSingle();
        rewards.AddClothes(11, "Silk dress", 4, "Maison Rose", 120);
        rewards.AddHairGroup(30, "Long waves", {301, 302, 303});
        rewards.AddHairGroup(40, "Bob", {401});
        rewards.AddSticker(5, "Heart", 15);
        loop.Step();
    }

    // The gift dialog's grid on a full-screen rect, with its flight targets.
    GiftsGridView& NewGrid()
    {
        return Make(TypedTemplate<GiftsGridView>(Template::WithTransform<RectTransform>(
            "Grid",
            [](GameObject& root)
            {
                auto& rect = RectOf(root);
                rect.SetSizeDelta({1000.0f, 800.0f});
                auto& grid = root.AddComponent<GiftsGridView>();
                // The two flight targets are made first because ConfigureGrid needs them:
                // currencies fly to one and items to the other.
                const auto [currency, items] = GiftTemplates::AddFlightTargets(rect);
                GiftTemplates::ConfigureGrid(grid, rect, *currency, *items);
            })));
    }

    FullCardGiftGridView& NewCardGrid()
    {
        return Make(TypedTemplate<FullCardGiftGridView>(Template::WithTransform<RectTransform>(
            "CardGrid", [](GameObject& root) { GiftTemplates::AddFullCardGrid(RectOf(root)); })));
    }

    // Takes any list of views, as the two grids hold different view types. The stars come back in
    // the list's own order, which is what the ordering checks compare.
    static std::vector<double> Stars(const auto& views)
    {
        std::vector<double> stars;
        for (const auto& view : views)
            stars.push_back(view->CurrentViewModel().Stars);
        return stars;
    }
    // Where each placed view stands in the world.
    static std::vector<Vector3> Positions(const std::vector<Ref<GiftViewWithPath>>& views)
    {
        // The positions are copied, so a list taken earlier still holds the old places after the
        // views have moved.
        std::vector<Vector3> positions;
        for (const auto& view : views)
            positions.push_back(view->GetTransform().Position());
        return positions;
    }
    // Adds the horizontal and vertical distances and ignores depth. The margin of 0.5 keeps
    // rounding from counting as movement.
    static bool Moved(Vector3 from, Vector3 to) { return std::abs(from.x - to.x) + std::abs(from.y - to.y) > 0.5f; }

    // Two currencies with an item between them, so that a collect uses both flight targets. Equal
    // stars keep this order when placed.
    std::vector<GiftViewModel> ThreeGifts() const
    {
        return {{Coins(100), -1}, {Clothes(11), -1}, {Diamonds(5), -1}};
    }
};

TEST_F(GiftGridTest, BothGridsOrderByStarsAndFoldHairIntoItsGroups)
{
    GiftsGridView& grid = NewGrid();
    // Six entries become four gifts: hair 301 and 302 fold into group 30, hair 401 becomes group
    // 40 and hair 999 is dropped.
    const std::vector<GiftViewModel> gifts = {{Coins(10), 2.5}, {Hair(301), -1}, {Diamonds(5), 4},
                                              {Hair(302), -1},  {Hair(999), 1},  {Hair(401), -1}};
    // With both animations off the whole show happens inside the call, so its task is already
    // complete and collecting is enabled without running a frame.
    auto shown = grid.ShowAnimations(false, false).Show(gifts);
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_TRUE(grid.CollectEnabled());
    const auto& placed = grid.Active();
    ASSERT_EQ(placed.size(), 4u) << "one gift per hair group, the unknown hair left out";
    EXPECT_EQ(Stars(placed), (std::vector<double>{4, 2.5, -1, -1})) << "highest first, equal stars in order";
    // After folding, HairId holds the group's id and no longer the hair's.
    EXPECT_EQ(placed[2]->CurrentViewModel().Reward.HairId, 30);
    EXPECT_EQ(placed[3]->CurrentViewModel().Reward.HairId, 40);
    EXPECT_EQ(CountLogged("999"), 1) << "a warning names the hair the catalogue lacks";

    FullCardGiftGridView& cards = NewCardGrid();
    // The card grid sorts the other way round. Hair 301 comes first with 3 stars and hair 302
    // follows with 1; the group keeps the 3, so it stands between 2.5 and 4.
    cards.Show({{Coins(10), 2.5}, {Hair(301), 3}, {Diamonds(5), -1}, {Hair(302), 1}, {Clothes(11), 4}});
    const auto& full = cards.Active();
    ASSERT_EQ(full.size(), 4u);
    EXPECT_EQ(Stars(full), (std::vector<double>{-1, 2.5, 3, 4})) << "lowest first, the hair group with its first hair's stars";
    EXPECT_EQ(full[2]->CurrentViewModel().Reward.HairId, 30);
    for (std::size_t index = 0; index < full.size(); ++index)
    {
        SCOPED_TRACE(index);
        EXPECT_EQ(full[index]->CurrentViewModel().ShowBorder, index == 0) << "only the gift without a threshold";
        EXPECT_EQ(full[index]->borderParts[0]->ActiveSelf(), index == 0);
        EXPECT_EQ(full[index]->starsThresholdView->GetGameObject().ActiveSelf(), index != 0);
        EXPECT_TRUE(full[index]->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(full[1]->starsThresholdView->valueLabel->Text(), "2.5");
    EXPECT_EQ(full[3]->GetTransform().GetSiblingIndex(), 0) << "each later card behind the earlier ones";
}

TEST_F(GiftGridTest, CardsStandInRowsSpreadByTheScaleAndTurnedByTheRotation)
{
    FullCardGiftGridView& cards = NewCardGrid();
    // The distance from one column and one row to the next, before the grid's scale is applied.
    cards.gridVector = {100.0f, 150.0f};
    cards.Show({{Coins(10), 1}});
    ASSERT_EQ(cards.Active().size(), 1u);
    // A lone card counts two columns: half a step left.
    ExpectNear(cards.Active()[0]->GetTransform().LocalPosition(), {-50.0f, 0.0f, 0.0f});

    // At scale 2.5 this offset enters the places below as 15 and 30, one and a half times itself.
    // The second show replaces the first one's card, so four cards are expected and not five.
    cards.scaleCenterOffset = {10.0f, 20.0f};
    cards.Show({{Coins(10), 1}, {Diamonds(5), 2}, {Clothes(11), 3}, {Sticker(5, 2), 4}});
    cards.SetGridScale(2.5f);
    cards.SetRotation(30.0f);
    // Called after the scale and the rotation are set, so that the places and angles checked below
    // take in both.
    cards.UpdateArrangment();
    // Four cards: two columns, two rows; x = 100 × column × 2.5 + 15 − 125, y = −150 × row × 2.5 + 30.
    const std::vector<Vector3> expected{{-110, 30, 0}, {140, 30, 0}, {-110, -345, 0}, {140, -345, 0}};
    ASSERT_EQ(cards.Active().size(), 4u);
    for (std::size_t index = 0; index < expected.size(); ++index)
    {
        SCOPED_TRACE(index);
        ExpectNear(cards.Active()[index]->GetTransform().LocalPosition(), expected[index]);
        // The rotation turns each card about itself and leaves the rows straight, as the expected
        // places contain no turn.
        EXPECT_NEAR(cards.Active()[index]->GetTransform().LocalEulerAngles().z, 30.0f, 1e-3f);
    }
}

TEST_F(GiftGridTest, GiftsAppearOneByOneAndFlyLastFirstTheOthersTogetherAfterTheDelay)
{
    GiftsGridView& grid = NewGrid();
    // Both delays are read from the grid's own configuration, so the expected times follow when it
    // is retuned.
    const float pause = grid.gridConfig.delayBetweenShowingRewards;
    const float later = grid.gridConfig.delayBetweenCollecting;
    const double start = Now();
    auto shown = grid.ShowAnimations(true, true).Show(ThreeGifts());
    EXPECT_EQ(grid.Active().size(), 1u) << "the first at once";
    ASSERT_TRUE(loop.RunUntil([&] { return grid.Active().size() == 2; }, 100, 10));
    // The margin is just over one 10 ms frame, the finest step at which the loop can notice the
    // second gift.
    EXPECT_NEAR(Now() - start, pause, 0.011);
    auto early = grid.CollectRewards();
    EXPECT_TRUE(early.IsCompletedSuccessfully()) << "nothing flies while gifts appear";
    ASSERT_TRUE(loop.RunUntil([&] { return grid.Active().size() == 3; }, 100, 10));
    EXPECT_NEAR(Now() - start, 2 * pause, 0.011);
    EXPECT_FALSE(grid.CollectEnabled()) << "until the last gift's pause has passed";
    ASSERT_GT(SecondsUntil(shown), 0.0);
    // Three gifts take three pauses, since the last gift's own pause also has to pass before the
    // show ends and collecting is enabled.
    EXPECT_NEAR(Now() - start, 3 * pause, 0.011);
    EXPECT_TRUE(grid.CollectEnabled());
    // A slide-in still running would move the gifts by itself and be mistaken for a flight, so the
    // starting places are taken only after another second.
    loop.Frames(100, 10); // the slide-ins end

    const auto places = Positions(grid.Active());
    auto collected = grid.CollectRewards();
    EXPECT_FALSE(grid.CollectEnabled());
    // Collecting reverses the active list: placed as coins, dress, diamonds, it now reads
    // diamonds, dress, coins. Hence places[2] is compared with now[0] and places[0] with now[2]
    // below.
    const auto& flying = grid.Active();
    ASSERT_EQ(flying.size(), 3u);
    EXPECT_EQ(flying[0]->CurrentViewModel().Reward.Currency, Currency::Diamond) << "the last placed flies first";
    // At 10 ms a frame, `later` × 100 frames make up the whole delay. Stopping three frames short
    // leaves only the diamonds in the air, and the six frames further down pass the delay by
    // three, when the other two have left together.
    loop.Frames(static_cast<int>(later * 100) - 3, 10);
    auto now = Positions(flying);
    EXPECT_TRUE(Moved(places[2], now[0]));
    EXPECT_FALSE(Moved(places[1], now[1]));
    EXPECT_FALSE(Moved(places[0], now[2]));
    loop.Frames(6, 10);
    now = Positions(flying);
    EXPECT_TRUE(Moved(places[1], now[1]));
    EXPECT_TRUE(Moved(places[0], now[2]));
    ASSERT_GT(SecondsUntil(collected), 0.0);
    // Currency to the currency bar's place, the dress to the wardrobe's.
    ExpectNear(flying[0]->GetTransform().Position(), grid.targetCurrencyPathPoint->Position(), 0.5f);
    ExpectNear(flying[1]->GetTransform().Position(), grid.targetItemsPathPoint->Position(), 0.5f);
    ExpectNear(flying[2]->GetTransform().Position(), grid.targetCurrencyPathPoint->Position(), 0.5f);
    EXPECT_TRUE(grid.CollectRewards().IsCompletedSuccessfully()) << "a second collect finds nothing";
}

TEST_F(GiftGridTest, AClearOrANewShowEndsTheAppearanceOfTheShowBefore)
{
    GiftsGridView& grid = NewGrid();
    // The setting stays with the grid, so all three shows of this test are animated.
    grid.ShowAnimations(true, true);
    auto first = grid.Show(ThreeGifts());
    // 50 ms stop the show partway, with gifts still to come. The full second after the clear gives
    // them time to turn up if the clear had not ended the appearance.
    loop.Frames(5, 10);
    grid.Clear();
    EXPECT_TRUE(grid.Active().empty());
    loop.Frames(100, 10);
    EXPECT_TRUE(grid.Active().empty()) << "no gift of the cleared show comes back";
    // An overtaken show ends as a success and not as a failure, so whoever waits for it simply
    // goes on.
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_FALSE(grid.CollectEnabled());

    auto second = grid.Show(ThreeGifts());
    // 300 ms into the second show the third takes over. The second's task must be complete as soon
    // as that call returns, with no frame in between.
    loop.Frames(30, 10);
    auto third = grid.Show({{Sticker(5, 3), -1}});
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    ASSERT_GT(SecondsUntil(third), 0.0);
    loop.Frames(100, 10);
    ASSERT_EQ(grid.Active().size(), 1u) << "only the last show's gift";
    EXPECT_EQ(grid.Active()[0]->CurrentViewModel().Reward.StickerId, 5);
    EXPECT_TRUE(grid.CollectEnabled());
}

TEST_F(GiftGridTest, ADisabledGridEndsItsFlightsWhereTheyStand)
{
    GiftsGridView& grid = NewGrid();
    ASSERT_TRUE(grid.ShowAnimations(false, false).Show(ThreeGifts()).IsCompletedSuccessfully());
    auto collected = grid.CollectRewards();
    // 200 ms after the start the flights are under way, which the next check confirms; disabling a
    // grid at rest would prove nothing.
    loop.Frames(20, 10);
    ASSERT_FALSE(collected.IsCompleted());
    grid.GetGameObject().SetActive(false);
    // One step lets the waiting collect notice that the grid is disabled. Its task then completes,
    // so nobody waits for flights that will not land.
    loop.Step();
    EXPECT_TRUE(collected.IsCompleted());
    const auto stopped = Positions(grid.Active());
    // Half a second in which a flight still running would show itself as movement.
    loop.Frames(50, 10);
    const auto later = Positions(grid.Active());
    for (std::size_t index = 0; index < later.size(); ++index)
        EXPECT_FALSE(Moved(stopped[index], later[index])) << index;
}

TEST_F(GiftGridTest, ThreeFullCardsScaledAndTurnedAsThePlayerSeesThem)
{
    FullCardGiftGridView& cards = NewCardGrid();
    // Cards are sorted with the lowest stars first, so the stickers, at -1, take the first place
    // although they are given last.
    cards.Show({{Coins(250), 1.5}, {Clothes(11), 3}, {Sticker(5, 3), -1}});
    cards.SetGridScale(2.5f);
    cards.SetRotation(30.0f);
    // As in the arrangement test, the scale and the turn are set first and the cards are then
    // arranged with both.
    cards.UpdateArrangment();
    loop.Frames(20, 16);
    // The bordered stickers (no threshold), the coins with "1.5" and the dress with "3.0", each card
    // turned 30 degrees, spread two and a half steps apart.
    EXPECT_TRUE(LooksLike("full-card-grid"));
}

} // namespace
} // namespace ViewTests
