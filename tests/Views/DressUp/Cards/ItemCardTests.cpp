// The item card every dress-up list shows: the tap that wears its item and waits for the look,
// the icon, the lock, the draft mark and worn line, the discount with its countdown.

#include "DressUp/Cards/CardTestSupport.h"
#include "Support/Fakes/TextureCache/FakePictureStore.h"
#include "Support/Framework/ScopedFrameworkSettings.h"
#include "Support/ViewTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using namespace Platform::Engine;
using namespace CardTests;
using Drapo::ApplicationLayer::FlashSaleService::DiscountInfo;
using Drapo::Shared::Models::FlashSales::SaleType;

// Fixture for one item card built from the test template over fake services. Members are
// initialised in declaration order before the constructor body runs, so the picture store exists
// when the loader services take it. On the way out the subscriptions go first, while the click
// list they write to still exists.
class ItemCardTest : public ViewTests::ViewTest
{
protected:
    // The order matters: everything is bound before the container starts, and the services are
    // resolved from it only afterwards. Only items 1 to 3 get an icon, so an item with another id
    // is one whose icon load fails.
    ItemCardTest()
    {
        container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        services.Bind(container, dressUp, true);
        container.Start();
        services.Resolve(container);
        // The clock stands still at noon UTC unless a test makes it follow the loop, which is what
        // lets the countdown texts be compared exactly.
        services.timeSync->now = Platform::DateTime(2026, 5, 1, 12, 0, 0, Platform::DateTimeKind::Utc);
        for (int id : {1, 2, 3})
            pictures->Add("icons/" + std::to_string(id) + ".png", 8, 8, IconColour(id));
    }
    // This body runs before any member is destroyed, so the services end while the container, the
    // fakes and the subscriptions are still alive.
    ~ItemCardTest() override
    {
        services.End();
    }

    // Builds a card under the root and shows the item as a list would. The click subscription is
    // made before the item is shown, and it only records the id: it never puts the item on. The
    // closing step lets an icon that is not held arrive, so the returned card is normally idle.
    TestCard& Make(std::shared_ptr<const Clothes> item)
    {
        auto& card = Instantiator(container).InstantiateTemplateForComponent(TestCardTemplate(), &Root());
        card.Click().Subscribe([this](const TestCard::ItemPtr& clicked) { clicks.push_back(clicked->Id); }).AddTo(subscriptions);
        card.Show(std::move(item));
        card.UpdateView();
        Step();
        return card;
    }
    // Gives each test icon its own red value: 60, 120 and 180 for items 1 to 3. The value has to
    // fit a byte, so ids above 4 would wrap: 5 gives 300, stored as 44.
    static Color32 IconColour(int id) { return {static_cast<uint8_t>(60 * id), 100, 50, 255}; }
    // One pixel is enough to tell icons apart because each is a single flat colour. The card must
    // already have a sprite, as nothing here checks for null.
    static Color32 Shown(const TestCard& card) { return card.clothesIcon->Sprite()->Texture()->GetPixel(0, 0); }
    bool Spinning(const TestCard& card) const { return card.loader->GetGameObject().ActiveSelf(); }
    // Replaces the whole look with one that holds just this item. A card that is already built
    // needs UpdateView afterwards to show the change.
    void Wear(const std::shared_ptr<const Clothes>& item)
    {
        dressUp->look = std::make_shared<Network::Data::Look>(std::vector<Network::Data::Look::ClothesPtr>{item});
    }

    Platform::DI::DiContainer container;
    std::shared_ptr<Support::Fakes::FakeDressUpService> dressUp = std::make_shared<Support::Fakes::FakeDressUpService>();
    std::shared_ptr<Support::Fakes::FakePictureStore> pictures = std::make_shared<Support::Fakes::FakePictureStore>();
    Support::ScopedImageLoaderServices loaderServices{pictures, Platform::DefaultLoggerShared()};
    CardServices services;
    std::vector<int> clicks;
    Platform::Rx::CompositeDisposable subscriptions;
};

// Both passes use the same card. The click handler only records, so the item is still not worn in
// the second pass and the tap again means putting it on. That pass shows that a look that failed
// frees the card just as a loaded one does.
TEST_F(ItemCardTest, ATapThatPutsTheItemOnSpinsUntilTheLookHasLoadedOrFailed)
{
    auto top = Item(1, "Top", 100);
    TestCard& card = Make(top);
    ASSERT_FALSE(Spinning(card)) << "the icon has loaded";

    for (bool loaded : {true, false})
    {
        SCOPED_TRACE(loaded ? "loaded" : "given up");
        clicks.clear();
        Tap(card.itemButton->GetRectTransform());
        EXPECT_EQ(clicks, std::vector<int>{1});
        EXPECT_TRUE(Spinning(card));
        EXPECT_TRUE(card.IsWaitingForLook());

        // A second tap while it waits does nothing (but the light touch).
        Tap(card.itemButton->GetRectTransform());
        EXPECT_EQ(clicks, std::vector<int>{1});
        // The count runs on over both passes with two taps in each, so it is 2 after the first and
        // 4 after the second. The ignored tap is included: it vibrates but raises no click.
        EXPECT_EQ(services.vibration->calls.Count("LightTouch"), loaded ? 2 : 4);

        dressUp->InvokeLookLoadCompletion(loaded);
        EXPECT_FALSE(Spinning(card));
        EXPECT_FALSE(card.IsWaitingForLook()) << "the card takes taps again";
    }
}

TEST_F(ItemCardTest, ATapThatTakesTheItemOffWaitsForNothing)
{
    auto top = Item(1, "Top", 100);
    // The item is worn before the tap, which makes the tap a removal. No look completion is raised
    // in this test, so a card that waited here would keep spinning.
    Wear(top);
    TestCard& card = Make(top);
    Tap(card.itemButton->GetRectTransform());
    EXPECT_EQ(clicks, std::vector<int>{1});
    EXPECT_FALSE(Spinning(card));
    EXPECT_FALSE(card.IsWaitingForLook());
}

// The completion signal says only whether a look loaded, not which item it was for, so every
// waiting card has to end its wait on it. One signal for two clicks must therefore free both
// cards.
TEST_F(ItemCardTest, ATapOnAnotherCardProceedsAndItsLookEndsBothWaits)
{
    TestCard& first = Make(Item(1, "Top", 100));
    TestCard& second = Make(Item(2, "Skirt", 200));
    first.OnItemClick();
    second.OnItemClick();
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
    EXPECT_TRUE(first.IsWaitingForLook() && second.IsWaitingForLook());
    // The renderer gives the first look up for the second and draws the second.
    dressUp->InvokeLookLoadCompletion(true);
    EXPECT_FALSE(first.IsWaitingForLook());
    EXPECT_FALSE(second.IsWaitingForLook());
    EXPECT_FALSE(Spinning(first) || Spinning(second));
}

// There is no expectation after the destruction: the test passes if raising the completion and
// running one more frame cause no failure. The step after Destroy lets the removal take effect
// first, and the card reference must not be used from there on.
TEST_F(ItemCardTest, ADestroyedCardEndsItsWait)
{
    TestCard& card = Make(Item(1, "Top", 100));
    Tap(card.itemButton->GetRectTransform());
    ASSERT_TRUE(card.IsWaitingForLook());
    Object::Destroy(card.GetGameObject());
    Step();
    // Nothing is left listening: the look's end reaches no card.
    dressUp->InvokeLookLoadCompletion(true);
    Step();
}

TEST_F(ItemCardTest, ANewIconLoadReplacesTheOneUnderWayAndAFailedIconLeavesTheCardUsable)
{
    // The hold has to come before the card is made, because Make already starts the load and steps
    // a frame.
    pictures->Hold("icons/1.png");
    TestCard& card = Make(Item(1, "Top", 100));
    EXPECT_TRUE(Spinning(card));
    EXPECT_FALSE(card.clothesIcon->Enabled());
    // Recycled for another item before the first icon came.
    card.Show(Item(2, "Skirt", 200));
    Step();
    // The first icon is released only after the second has arrived, the worst order for a recycled
    // card. If the old load were still attached, red would read 60 here instead of 120.
    pictures->Let("icons/1.png");
    Step();
    EXPECT_FALSE(Spinning(card));
    EXPECT_TRUE(card.clothesIcon->Enabled());
    EXPECT_EQ(Shown(card), IconColour(2)) << "the late first icon never lands on the recycled card";

    // No picture for this one: the spinner still goes and the card takes taps.
    expectedErrors = {"icons/9.png"};
    // The store has no icon 9, so this load ends in an error, which is listed beforehand as
    // expected. The tap afterwards proves that a failed load does not leave the card blocked.
    card.Show(Item(9, "Missing", 10));
    Step();
    EXPECT_FALSE(Spinning(card));
    Tap(card.itemButton->GetRectTransform());
    EXPECT_EQ(clicks.back(), 9);
}

TEST_F(ItemCardTest, ALockFadesTheCardAndTurnsTheButtonIntoTheLevelBadge)
{
    TestCard& card = Make(Item(1, "Top", 100));
    card.SetLocked(true, 12);
    EXPECT_FLOAT_EQ(card.canvasGroup[0]->Alpha(), 0.2f);
    EXPECT_EQ(card.buyButton->levelLabel->Text(), "12");
    EXPECT_FALSE(card.buyButton->buyButton->Enabled());
    // Unlocking brings back the full alpha but does not clear the level text.
    card.SetLocked(false, 12);
    EXPECT_FLOAT_EQ(card.canvasGroup[0]->Alpha(), 1.0f);
    EXPECT_EQ(card.buyButton->levelLabel->Text(), "12") << "the button is left as it was";
    // A locked card still takes taps: its list decides what they mean.
    card.SetLocked(true, 12);
    Tap(card.itemButton->GetRectTransform());
    EXPECT_EQ(clicks, std::vector<int>{1});
}

TEST_F(ItemCardTest, TheDraftMarkTheWornLineAndTheNameFollowTheItem)
{
    // Item hands out a pointer to const, so the test copies the item to get one whose flags it may
    // change.
    auto draft = std::make_shared<Clothes>(*Item(1, "<b>Top</b>", 100));
    draft->IsDraft = true;
    Wear(draft);
    TestCard& card = Make(draft);
    EXPECT_TRUE(card.draftMark->ActiveSelf());
    EXPECT_TRUE(card.line->ActiveSelf());
    EXPECT_EQ(card.clothesName->Text(), Platform::Engine::RichText::Escape("<b>Top</b>")) << "server names are escaped";

    auto unnamed = std::make_shared<Clothes>(*Item(2, "", 100));
    // An absent name is a different case from an empty one, and it must come out as empty text.
    // Reusing the same card also checks that Show and UpdateView switch the draft mark and the
    // line off, not just on.
    unnamed->Name = std::nullopt;
    card.Show(unnamed);
    card.UpdateView();
    EXPECT_FALSE(card.draftMark->ActiveSelf());
    EXPECT_FALSE(card.line->ActiveSelf());
    EXPECT_EQ(card.clothesName->Text(), "");
}

TEST_F(ItemCardTest, ADiscountShowsTheSaleMarkAndCountsDownToItsEndWhileNotWorn)
{
    // Worked through: noon plus 25:05:09 is 13:05:09 on the next day. Read as a clock at +03:00,
    // that is 10:05:09 UTC, which leaves 22:05:09 from now. Ignoring the offset would give
    // 25:05:09.
    const auto end = services.timeSync->now + Platform::TimeSpan::FromSeconds(25 * 3600 + 5 * 60 + 9);
    services.sales->discounts[{SaleType::Clothes, 1}] =
        std::make_shared<DiscountInfo>(DiscountInfo{
            80, Platform::DateTimeOffset(Platform::DateTime(end.Ticks()), Platform::TimeSpan::FromHours(3))});
    auto top = Item(1, "Top", 100);
    TestCard& card = Make(top);
    EXPECT_EQ(card.DiscountedPrice(), 80);
    EXPECT_TRUE(card.saleLabel->ActiveSelf());
    ASSERT_TRUE(card.saleTimer->GetGameObject().ActiveSelf());
    // The end is an instant: a clock reading at +03:00 is three hours earlier in UTC.
    EXPECT_EQ(card.saleTimer->timerText->Text(), "22:05:09");
    EXPECT_EQ(card.itemCostView->discountPriceLabel->Text(), "80");

    // Worn, the countdown stops and hides; the sale mark stays.
    Wear(top);
    // Nothing tells the card that the look changed, so the view is refreshed by hand. The
    // countdown depends on both the discount and the item not being worn, the sale mark on the
    // discount alone.
    card.UpdateView();
    EXPECT_FALSE(card.saleTimer->GetGameObject().ActiveSelf());
    EXPECT_TRUE(card.saleLabel->ActiveSelf());

    // The sale ends: the mark goes with it.
    services.sales->discounts.clear();
    card.UpdateView();
    EXPECT_FALSE(card.DiscountedPrice().has_value());
    EXPECT_FALSE(card.saleLabel->ActiveSelf());
}

// Hours are the total and do not roll over into days, so 90309 seconds read 25:05:09. Minutes and
// seconds are padded to two digits but hours are not, so 3599 seconds read 0:59:59.
TEST_F(ItemCardTest, ACountdownReadsWholeHoursAndADiscountThatHasEndedHidesIt)
{
    TestCard& card = Make(Item(1, "Top", 100));
    card.saleTimer->ApplyFormat(Platform::TimeSpan::FromSeconds(25 * 3600 + 5 * 60 + 9));
    EXPECT_EQ(card.saleTimer->timerText->Text(), "25:05:09");
    card.saleTimer->ApplyFormat(Platform::TimeSpan::FromSeconds(59 * 60 + 59));
    EXPECT_EQ(card.saleTimer->timerText->Text(), "0:59:59");

    // The end lies five seconds in the past while the entry is still in the sale service. The time
    // left is negative, and the timer has to hide rather than count below zero.
    services.sales->discounts[{SaleType::Clothes, 1}] = std::make_shared<DiscountInfo>(
        DiscountInfo{80, Platform::DateTimeOffset(services.timeSync->now - Platform::TimeSpan::FromSeconds(5))});
    card.UpdateView();
    EXPECT_FALSE(card.saleTimer->GetGameObject().ActiveSelf());
}

} // namespace

namespace
{

TEST_F(ItemCardTest, TheCountdownRedrawsEachSecondAndHidesWhenTheDiscountEnds)
{
    // Ties the service time to the loop's clock, starting from the same noon. With the fixed time
    // the three seconds would never run out.
    services.timeSync->FollowClock(services.timeSync->now, loop.Clock());
    const auto end = services.timeSync->TimeUtcNow() + Platform::TimeSpan::FromSeconds(3);
    services.sales->discounts[{SaleType::Clothes, 1}] =
        std::make_shared<DiscountInfo>(DiscountInfo{80, Platform::DateTimeOffset(end)});
    TestCard& card = Make(Item(1, "Top", 100));
    const auto& text = card.saleTimer->timerText;
    EXPECT_EQ(text->Text(), "0:00:03");
    // About two and a half seconds are left now, which would be written as 0:00:02. The unchanged
    // text therefore shows that no redraw happened in between.
    Step(500);
    EXPECT_EQ(text->Text(), "0:00:03") << "one redraw a second";
    Step(520);
    // Redrawn a second and a frame after the start: 1.98 s left, written in whole seconds.
    EXPECT_EQ(text->Text(), "0:00:01");
    card.saleTimer->SetFormat("{0}h {1}m {2}s");
    EXPECT_EQ(text->Text(), "0h 00m 01s") << "a new format redraws at once";
    // The loop is bounded: 30 steps of 100 ms cover three seconds, more than the time left. A
    // timer that never hides fails the next expectation instead of hanging the test.
    for (int i = 0; i < 30 && card.saleTimer->GetGameObject().ActiveSelf(); ++i)
        Step(100);
    EXPECT_FALSE(card.saleTimer->GetGameObject().ActiveSelf()) << "the discount has ended";
    // The timer hid itself without an UpdateView. The sale mark is only decided again in
    // UpdateView, and the discount entry has not been removed.
    EXPECT_TRUE(card.saleLabel->ActiveSelf()) << "until the sale service says otherwise";
}

} // namespace
