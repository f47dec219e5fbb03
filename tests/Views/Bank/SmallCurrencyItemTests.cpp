// The small currency items: a currency reward as an item (both parts needed), the amount shown
// whole on the pooled card, the spawner's places and the two-state picture.

#include "Support/RewardViewTestSupport.h"
#include "Views/Bank/ActivationImage.h"
#include "Views/Bank/BankTemplates.h"
#include "Views/Bank/CurrencySpawnerView.h"

#include <limits>
#include <stdexcept>

namespace ViewTests
{
namespace
{

using Drapo::PresentationLayer::Views::Bank::ActivationImage;
using Drapo::PresentationLayer::Views::Bank::BankTemplates;
using Drapo::PresentationLayer::Views::Bank::CurrencyItem;
using Drapo::PresentationLayer::Views::Bank::CurrencySpawnerView;
using Drapo::PresentationLayer::Views::Bank::SmallCurrencyItemView;

// Takes the small currency item from the reward it is built from to the number on its card, then
// checks the spawner that places such items and a picture that switches between two states. The
// fixture makes items from the template on top of the reward views' base fixture. One test shows
// many amounts on a single item, another keeps pointers to five items so that some can be placed a
// second time.
class SmallCurrencyItemTest : public RewardViewTest
{
protected:
    SmallCurrencyItemView& NewItem() { return Make(BankTemplates::SmallCurrencyItem()); }
};

TEST(CurrencyItemTest, IsMadeOnlyFromARewardWithBothItsCurrencyAndItsAmount)
{
    EXPECT_EQ(CurrencyItem(Diamonds(30)), CurrencyItem(Currency::Diamond, 30.0));
    RewardModel noAmount;
    noAmount.Currency = Currency::Coin;
    RewardModel noCurrency;
    noCurrency.CurrencyAmount = 5;
    // A coin without an amount, an amount of 5 without a currency and a clothes reward must each
    // be refused by the constructor.
    for (const RewardModel& reward : {noAmount, noCurrency, Clothes(11)})
        EXPECT_THROW(CurrencyItem{reward}, std::invalid_argument);
}

TEST_F(SmallCurrencyItemTest, ShowsTheAmountTruncatedTowardZeroOnItsCard)
{
    struct Case
    {
        double amount;
        int shown;
    };
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    // The negative amount tells truncation from flooring: -3.7 gives -3, not -4. The last four
    // cases lie outside what an int can hold, where a plain cast is undefined in C++, so they pin
    // the limits: 1e12 ends at the largest int, -1e12 at the smallest and NaN at 0.
    const std::vector<Case> cases = {
        {12.9, 12}, {12.0, 12}, {0.99, 0}, {-3.7, -3}, {1e12, most}, {-1e12, least},
        {std::numeric_limits<double>::quiet_NaN(), 0}, {std::numeric_limits<double>::infinity(), most},
    };
    // One item serves all the cases, so each Show has to replace the reward left by the one
    // before.
    SmallCurrencyItemView& item = NewItem();
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.amount);
        item.Show({Currency::Coin, test.amount});
        const auto& reward = item.rewardCard->Reward();
        // Stops the test here when the card holds no reward, since the next lines dereference the
        // optional.
        ASSERT_TRUE(reward.has_value());
        EXPECT_EQ(reward->Currency, Currency::Coin);
        EXPECT_EQ(reward->CurrencyAmount, test.shown);
    }
    item.Show({Currency::Diamond, 12.9});
    // The card's reward is read straight after Show, but its label is read only after a turn of
    // the loop.
    loop.Step();
    EXPECT_EQ(item.rewardCard->currencyAmount->Text(), "12");
}

TEST_F(SmallCurrencyItemTest, TheSpawnerPlacesItemsOnItsPresetsTheLastOneForTheRestAndStartsAgainWhenEnabled)
{
    RectTransform& area = MakeRect("Spawner", Root(), {600.0f, 400.0f});
    auto& spawner = Add<CurrencySpawnerView>(area);
    spawner.spawnerTransform = {{{-100.0f, 10.0f}, -15.0f}, {{0.0f, 30.0f}, 0.0f}, {{100.0f, 10.0f}, 15.0f}};
    // Three presets serve five items: indexes 3 and 4 stay on the third preset instead of going
    // round to the first.
    const std::vector<Vector2> positions = {{-100.0f, 10.0f}, {0.0f, 30.0f}, {100.0f, 10.0f}, {100.0f, 10.0f},
                                            {100.0f, 10.0f}};
    const std::vector<float> rotations = {-15.0f, 0.0f, 15.0f, 15.0f, 15.0f};

    std::vector<SmallCurrencyItemView*> items;
    for (std::size_t index = 0; index < positions.size(); ++index)
    {
        items.push_back(&NewItem());
        spawner.SetTransformData(*items.back());
    }
    for (std::size_t index = 0; index < items.size(); ++index)
    {
        SCOPED_TRACE(index);
        const RectTransform& rect = RectOf(items[index]->GetGameObject());
        ExpectNear(rect.AnchoredPosition(), positions[index]);
        // The angle is read back in the range from 0 to 360, so the preset's -15 is compared as
        // 345.
        EXPECT_NEAR(rect.LocalRotation().EulerAngles().z, rotations[index] < 0 ? rotations[index] + 360.0f : rotations[index],
                    1e-2f);
    }

    // Enabled again, and reset, the order starts from the first preset.
    area.GetGameObject().SetActive(false);
    area.GetGameObject().SetActive(true);
    // Item 4 stood on the last preset, so landing on the first shows that enabling the spawner
    // restarted its order.
    spawner.SetTransformData(*items[4]);
    ExpectNear(RectOf(items[4]->GetGameObject()).AnchoredPosition(), positions[0]);
    spawner.SetTransformData(*items[4]);
    // Two presets have been used since the spawner was enabled. Without the reset item 3 would
    // take the third, which is where it already stands.
    spawner.ResetOrder();
    spawner.SetTransformData(*items[3]);
    ExpectNear(RectOf(items[3]->GetGameObject()).AnchoredPosition(), positions[0]);
}

TEST_F(SmallCurrencyItemTest, TheTwoStatePictureSwitchesItsObjectsAndTintBothWays)
{
    RectTransform& rect = MakeRect("Gift", Root());
    auto& picture = Add<ActivationImage>(rect);
    GameObject& onlyActive = MakeRect("Glow", rect).GetGameObject();
    GameObject& onlyDisabled = MakeRect("Lock", rect).GetGameObject();
    auto& graphic = Add<Image>(MakeRect("Picture", rect));
    // The second entry is an empty reference, which both switches have to pass over.
    picture.onlyActiveObjects = {Ref<GameObject>(onlyActive), Ref<GameObject>()};
    picture.onlyDisabledObjects = {Ref<GameObject>(onlyDisabled)};
    picture.activeGraphics = {Ref<Graphic>(graphic)};
    picture.disableColor = {0.4f, 0.4f, 0.4f, 1.0f};

    picture.Deactivate();
    EXPECT_FALSE(onlyActive.ActiveSelf());
    EXPECT_TRUE(onlyDisabled.ActiveSelf());
    EXPECT_EQ(graphic.Color(), (Color{0.4f, 0.4f, 0.4f, 1.0f}));

    // Activating after the disabled state shows that everything is undone: the glow returns, the
    // lock hides and the tint goes from 0.4 grey back to white.
    picture.Activate();
    EXPECT_TRUE(onlyActive.ActiveSelf());
    EXPECT_FALSE(onlyDisabled.ActiveSelf());
    EXPECT_EQ(graphic.Color(), Color::White());
}

} // namespace
} // namespace ViewTests
