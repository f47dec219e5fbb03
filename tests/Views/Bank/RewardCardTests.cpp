// Reward cards: which kind a reward shows and how (picture, colour, names, price, count badge),
// the description block's rules, a card reused or enabled again, the currencies' pack pictures,
// the count badge's texts and the pulsing opacity; and a row of cards of every kind as the
// player sees it.

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/RichText.h"
#include "Platform/Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Support/RewardViewTestSupport.h"
#include "Views/Bank/RewardCard/OpacityPulsingAnimation.h"

namespace ViewTests
{
namespace
{

using Drapo::PresentationLayer::Views::Bank::BankImageService;
using Drapo::PresentationLayer::Views::Bank::RewardCard::BaseRewardCard;
using Drapo::PresentationLayer::Views::Bank::RewardCard::BundleRewardDescriptionView;
using Drapo::PresentationLayer::Views::Bank::RewardCard::OpacityPulsingAnimation;
using Drapo::PresentationLayer::Views::Bank::RewardCard::RewardCardTemplates;
using Drapo::PresentationLayer::Views::Bank::RewardCard::RewardDescriptionView;
using Drapo::PresentationLayer::Views::Bank::Rewards::PropsCounter;
using Drapo::PresentationLayer::Views::Bank::Rewards::PropsCounterFormat;

// Fills a small catalogue that the tests refer to by id: dress 11, top 12, hair group 30, make-up
// 3, sticker 5 and tattoo 8. An id outside it, such as clothes 77, stands for an item the
// catalogue does not know.
class RewardCardTest : public RewardViewTest
{
protected:
    RewardCardTest()
    {
        rewards.AddClothes(11, "Silk dress", 4, "Maison Rose", 120);
        // A top whose brand is not in the catalogue.
        Support::Fakes::FakeCacheService::ShortClothesModel top;
        // Filled in by hand because AddClothes also takes a brand name, and this top needs a brand
        // id with nothing behind it.
        top.Id = 12;
        // The markup in the name must reach the label escaped, so the player reads the tags as
        // text and the word does not turn bold.
        top.Name = "<b>Bold</b> top";
        top.BrandId = 99;
        rewards.catalogue->Add(top);
        // Added by hand, the top needs its picture stored under the address the card will load.
        rewards.pictures->Store("pic://clothes/12/icon", {40, 40, 40, 255});
        // The group has two hairs; a card for group 30 is expected to load the picture of 301.
        rewards.AddHairGroup(30, "Long waves", {301, 302});
        rewards.AddMakeUp(3, "Coral lips", 40);
        rewards.AddSticker(5, "Heart", 15);
        rewards.AddTattoo(8, "Rose vine", 60);
        loop.Step();
    }

    BaseRewardCard& NewCard() { return Make(RewardCardTemplates::Card()); }

    // Looks at the object's own switch, not its parents', so a title left on inside a hidden
    // description block still counts as shown and fails the test.
    static bool Shown(const Component* component) { return component && component->GetGameObject().ActiveSelf(); }
    static bool Shown(const Ref<Label>& label) { return label && label->GetGameObject().ActiveSelf(); }

    // Gives the texture and not the sprite, so two sprites over the same picture compare equal.
    std::shared_ptr<Texture2D> ReferenceIcon(Currency currency) const
    {
        return rewards.bankImages->GetCurrencyReferenceIcon(currency)->Texture();
    }
};

// Works on its own copy, so the reward passed in is unchanged. It takes a plain function pointer,
// which a lambda converts to as long as it captures nothing.
RewardModel With(RewardModel reward, void (*change)(RewardModel&))
{
    change(reward);
    return reward;
}

TEST_F(RewardCardTest, EachRewardShowsItsFirstKindWithItsPictureColourAndDescription)
{
    struct Case
    {
        const char* name;
        RewardModel reward;
        std::string picture; // the address loaded, "coins"/"diamonds" for the currency icon, "" for none
        std::string amount;  // the amount label, "" when hidden
        std::string title;   // "-" when not shown
        std::string subtitle;
        std::string price;
        std::string badge;
        // The loading spinner stays on when no kind could be shown. A partner credit has no
        // picture either, but it does show its amount, so its spinner is off.
        bool spinning;
        // Separate from the picture: the dress with a currency but no amount is shown as clothes
        // and still takes the diamond colour. When false, the colour expected is the one for no
        // currency.
        bool currencyColour;
    };
    // Marks a label that is hidden, as opposed to one that is shown with an empty text, which is
    // what the top with the unknown brand has for a title.
    const std::string none = "-";
    // Rows with two kinds set pin down which one wins: currency over clothes, clothes over hair,
    // make-up over sticker. A currency or a sticker without its amount does not count, and the
    // card goes on to the next kind.
    const std::vector<Case> cases = {
        {"coins", Coins(2500), "coins", "2,500", none, none, none, none, false, true},
        {"a currency with a clothes id shows the currency",
         With(Coins(5), [](RewardModel& r) { r.ClothesId = 11; }), "coins", "5", none, none, none, none, false, true},
        {"a currency needs its amount",
         With(Clothes(11), [](RewardModel& r) { r.Currency = Currency::Diamond; }), "pic://clothes/11/icon", "",
         "Maison Rose", "Silk dress", "120", none, false, true},
        {"clothes before hair", With(Clothes(11), [](RewardModel& r) { r.HairId = 30; }), "pic://clothes/11/icon",
         "", "Maison Rose", "Silk dress", "120", none, false, false},
        {"a brand the catalogue lacks gives an empty title; names are escaped", Clothes(12),
         "pic://clothes/12/icon", "", "", Platform::Engine::RichText::Escape("<b>Bold</b> top"), none, none, false,
         false},
        {"the hair group's hair of its default colour", Hair(30), "pic://hair/301/icon", "", "Long waves", none, none,
         none, false, false},
        {"make-up before stickers", With(MakeUp(3), [](RewardModel& r) { r.StickerId = 5; r.StickerAmount = 2; }),
         "pic://makeup/3/icon", "", "Coral lips", none, "40", none, false, false},
        {"a sticker with its count", Sticker(5, 3), "pic://sticker/5", "", none, "Heart", "15", "x3", false, false},
        {"a sticker needs its count", With(Tattoo(8), [](RewardModel& r) { r.StickerId = 5; }), "pic://tattoo/8",
         "", none, "Rose vine", "60", none, false, false},
        {"an id the catalogue does not know", Clothes(77), "", "", none, none, none, none, true, false},
        {"a reward of no kind", RewardModel{}, "", "", none, none, none, none, true, false},
        {"a partner credit: the amount in no currency's colour, no picture",
         With(RewardModel{}, [](RewardModel& r) { r.Currency = Currency::IronSource; r.CurrencyAmount = 40; }), "",
         "40", none, none, none, none, false, false},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        BaseRewardCard& card = NewCard();
        card.Show(test.reward);
        // 20 frames of 16 ms, about a third of a second, for the pictures to load and be put in
        // place.
        loop.Frames(20, 16);

        if (test.picture == "coins" || test.picture == "diamonds")
        {
            // Currency icons come from the image service and not from an address, so the texture
            // is compared. The sprite is asserted first because the next line reads through it.
            ASSERT_TRUE(card.image->Sprite());
            EXPECT_EQ(card.image->Sprite()->Texture(), ReferenceIcon(test.picture == "coins" ? Currency::Coin : Currency::Diamond));
        }
        else if (test.picture.empty())
            EXPECT_FALSE(card.image->Sprite());
        else
        {
            EXPECT_EQ(card.PictureLoader().Url(), test.picture);
            EXPECT_TRUE(card.image->Sprite()) << "the picture is in place";
        }
        EXPECT_EQ(Shown(card.loader.Get()), test.spinning);
        EXPECT_EQ(Shown(card.currencyAmount), !test.amount.empty());
        if (!test.amount.empty())
            EXPECT_EQ(card.currencyAmount->Text(), test.amount);
        // The first graphic stands for the card's tint here; the others are not looked at.
        const Color tint = card.coloredGraphics[0]->Color();
        const Color expected = rewards.bankImages->GetCurrencyReferenceColor(
            test.currencyColour ? test.reward.Currency : std::nullopt);
        EXPECT_EQ(tint, expected);

        RewardDescriptionView& block = *card.description;
        // The block as a whole is shown when at least one of its four parts is. Each part is then
        // checked on its own, so one part can't bring another along.
        const bool described = test.title != none || test.subtitle != none || test.price != none || test.badge != none;
        EXPECT_EQ(Shown(&block), described);
        EXPECT_EQ(Shown(block.title), test.title != none);
        if (test.title != none)
            EXPECT_EQ(block.title->Text(), test.title);
        EXPECT_EQ(Shown(block.subTitle), test.subtitle != none);
        if (test.subtitle != none)
            EXPECT_EQ(block.subTitle->Text(), test.subtitle);
        EXPECT_EQ(Shown(block.currencyAmount), test.price != none);
        if (test.price != none)
            EXPECT_EQ(block.currencyAmount->Text(), test.price);
        EXPECT_EQ(Shown(block.counter.Get()), test.badge != none);
        if (test.badge != none)
            EXPECT_EQ(block.counter->propsAmount->Text(), test.badge);
        // Each row makes a card of its own, so no row can pass on something an earlier reward left
        // behind.
        Object::Destroy(card.GetGameObject());
    }
}

TEST_F(RewardCardTest, TheDescriptionShowsWhatWasSetAndClearsTheBadge)
{
    struct Case
    {
        const char* name;
        std::function<void(RewardDescriptionView&)> set;
        bool empty;
        bool title;
        bool badge;
        // The left padding of the text: 120 makes room for the badge, 20 is the plain margin. A
        // count of 0 shows no badge, so it keeps 20.
        int inset;
        // 20 in every row: the bundle's block makes no room for a badge, even with a count of 1.
        int bundleInset;
    };
    const std::vector<Case> cases = {
        {"a count of 1", [](RewardDescriptionView& view) { view.SetItemCount(1); }, false, false, true, 120, 20},
        {"a count of 0", [](RewardDescriptionView& view) { view.SetItemCount(0); }, true, false, false, 20, 20},
        {"an empty title counts as set", [](RewardDescriptionView& view) { view.SetTitle(""); }, false, true, false,
         20, 20},
        {"a price of 0 is not shown", [](RewardDescriptionView& view) { view.SetPrice(Currency::Coin, 0); }, true,
         false, false, 20, 20},
        {"a price above 0 is", [](RewardDescriptionView& view) { view.SetPrice(Currency::Coin, 1); }, false, false,
         false, 20, 20},
    };
    // Unlike the test above, one block serves all the rows. The badge from the first row must be
    // gone in the second, so Reset and Build have to clear what came before.
    BaseRewardCard& card = NewCard();
    RewardDescriptionView& view = *card.description;
    auto& bundle = GameObject::CreateWithTransform<RectTransform>("Bundle", &Root()).AddComponent<BundleRewardDescriptionView>();
    auto& bundleLayout = bundle.GetGameObject().AddComponent<VerticalLayoutGroup>();
    // Only the layout group is assigned here, since the bundle is checked for its emptiness and
    // its padding and not for its labels.
    bundle.layoutGroup = Ref<LayoutGroup>(bundleLayout);
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The cast gives both entries of the list one pointer type. Each row then runs the same
        // steps on both kinds of block.
        for (RewardDescriptionView* block : {&view, static_cast<RewardDescriptionView*>(&bundle)})
        {
            block->Reset();
            EXPECT_FALSE(block->IsEmpty()) << "a reset block is not empty until built";
            test.set(*block);
            block->Build();
            EXPECT_EQ(block->IsEmpty(), test.empty);
            EXPECT_EQ(block->layoutGroup->Padding().left, block == &view ? test.inset : test.bundleInset);
        }
        // The labels belong to the card's own block, so these checks stand outside the inner loop.
        EXPECT_EQ(Shown(view.title), test.title);
        EXPECT_EQ(Shown(view.counter.Get()), test.badge);
        if (test.badge)
            EXPECT_EQ(view.counter->propsAmount->Text(), "x1");
    }
}

TEST_F(RewardCardTest, AReusedCardShowsOnlyItsNewRewardAndOneEnabledAgainShowsItAgain)
{
    auto& pool = rewards.pools->GetPool();
    // Keeps the dress's picture from arriving until Release, so its load is still under way when
    // the card goes back to the pool.
    rewards.pictures->Hold("pic://clothes/11/icon");
    BaseRewardCard& card = pool.Get<BaseRewardCard>(&Root());
    card.Show(Clothes(11));
    pool.Release(card);
    BaseRewardCard& again = pool.Get<BaseRewardCard>(&Root());
    // The test depends on getting the same card back; with a different one, a late picture would
    // have nowhere wrong to land.
    ASSERT_EQ(&again, &card);
    again.Show(MakeUp(3));
    // The dress's picture arrives after the card has moved on to the make-up. The card must ignore
    // it, and the pixel read below shows which of the two pictures won.
    rewards.pictures->Release("pic://clothes/11/icon");
    loop.Frames(20, 16);
    EXPECT_EQ(again.PictureLoader().Url(), "pic://makeup/3/icon");
    ASSERT_TRUE(again.image->Sprite());
    EXPECT_EQ(again.image->Sprite()->Texture()->GetPixels32()[0], (Color32{200, 40, 90, 255}))
        << "the make-up's picture, not the dress's";
    EXPECT_EQ(again.description->title->Text(), "Coral lips");

    int enabled = 0;
    BaseRewardCard* raised = nullptr;
    auto listening = again.OnRewardEnabled.AddListener(
        [&](BaseRewardCard& which)
        {
            ++enabled;
            raised = &which;
        });
    // Loads so far include the dress and the make-up, so the check below counts from here and
    // expects exactly one more.
    const int loads = rewards.pictures->calls.Count("Load");
    // Switching the card off also has to end its loading; switching it on raises the event once
    // and shows the reward it already had, without another Show.
    again.GetGameObject().SetActive(false);
    EXPECT_FALSE(again.PictureLoader().IsLoading());
    again.GetGameObject().SetActive(true);
    loop.Frames(5, 16);
    EXPECT_EQ(enabled, 1);
    EXPECT_EQ(raised, &again);
    EXPECT_EQ(rewards.pictures->calls.Count("Load"), loads + 1) << "its picture loads again";
    EXPECT_TRUE(again.image->Sprite());
    EXPECT_EQ(again.description->title->Text(), "Coral lips");
    // The listener holds references to locals of this test, so it is taken off before they go.
    listening.Dispose();
}

TEST_F(RewardCardTest, APackPictureIsTheLargestThresholdStrictlyBelowTheAmount)
{
    // A service of its own with a small coin table, so the thresholds are known here and the
    // fixture's shared pictures stay untouched.
    auto service = std::make_shared<BankImageService>();
    auto generated = BankImageService::Generated();
    const std::vector<int> thresholds{0, 100, 500};
    // Each threshold gets a different generated picture, so the texture alone tells which
    // threshold was chosen.
    for (std::size_t index = 0; index < thresholds.size(); ++index)
        service->coins.Set(thresholds[index], generated->coins.begin()[static_cast<std::ptrdiff_t>(index)].second);
    Platform::DI::DiContainer own;
    own.Install(*service);
    auto images = own.Resolve<Drapo::PresentationLayer::Views::Bank::IBankImageService>();
    // The container must hand out the service filled above; with another instance the pictures
    // below would come from another table.
    ASSERT_EQ(images.get(), service.get());
    auto picture = [&](int threshold) { return service->coins.TryGetValue(threshold)->Texture(); };
    struct Case
    {
        int amount;
        int threshold;
    };
    // 100 is not strictly below 100 and so takes the picture of 0, while 101 takes that of 100.
    // For 0 and -5 no threshold is below the amount, and the lowest one's picture is used.
    for (const auto& [amount, threshold] : std::vector<Case>{{100, 0}, {101, 100}, {600, 500}, {0, 0}, {-5, 0}})
        EXPECT_EQ(images->GetIcon(Currency::Coin, amount)->Texture(), picture(threshold)) << amount;
    EXPECT_FALSE(images->GetIcon(Currency::Diamond, 50)) << "an empty table";
    EXPECT_FALSE(images->GetIcon(Currency::Tapjoy, 50)) << "a partner credit";

    BaseRewardCard& coins = NewCard();
    coins.Show(Coins(50));
    // Swaps the picture for the pack of 1200 on a card showing 50 coins; the id decides the
    // picture here, not the amount.
    coins.SetCurrencyAmountId(1200);
    EXPECT_EQ(coins.image->Sprite()->Texture(), rewards.bankImages->GetIcon(Currency::Coin, 1200)->Texture());
    BaseRewardCard& sticker = NewCard();
    sticker.Show(Sticker(5, 2));
    // The sticker's picture comes from a load, so it needs a few frames before it can be
    // remembered and compared.
    loop.Frames(5, 16);
    const auto stickerPicture = sticker.image->Sprite()->Texture();
    sticker.SetCurrencyAmountId(1200);
    EXPECT_EQ(sticker.image->Sprite()->Texture(), stickerPicture) << "not a currency: unchanged";
}

TEST_F(RewardCardTest, TheCountBadgeWritesItsFormatAtItsPlace)
{
    struct Case
    {
        PropsCounterFormat format;
        int count;
        const char* text;
        // Picks the badge's place and whether the second frame behind it shows. It is true above
        // 1, so a count of 0 takes the single place just as 1 does.
        bool plural;
    };
    // Display writes 10 in full and turns 11 into "9+", while Gift puts an x before the count and
    // Buy a plus. The rows go from plural to single and back on one badge, so each change of place
    // has to be undone as well as made.
    const std::vector<Case> cases = {
        {PropsCounterFormat::Display, 10, "10", true}, {PropsCounterFormat::Display, 11, "9+", true},
        {PropsCounterFormat::Gift, 1, "x1", false},    {PropsCounterFormat::Buy, 2, "+2", true},
        {PropsCounterFormat::Gift, 0, "x0", false},
    };
    BaseRewardCard& card = NewCard();
    PropsCounter& badge = *card.description->counter;
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.text);
        badge.Set(test.format, test.count);
        EXPECT_EQ(badge.propsAmount->Text(), test.text);
        const auto& place = test.plural ? badge.pluralPosition : badge.singlePosition;
        ExpectNear(badge.mainFrame->Position(), place->Position());
        // The frame behind suggests a stack, so it goes with the plural place.
        EXPECT_EQ(badge.backFrame->ActiveSelf(), test.plural);
    }
}

TEST_F(RewardCardTest, APulsingPictureFadesToItsLeastOpacityAndBackUntilDisabled)
{
    RectTransform& rect = MakeRect("Pulse", Root());
    Image& image = Add<Image>(rect);
    // Starts at half opacity with three different colour values: the opacity must be set by the
    // animation, and the colours must come through unchanged.
    image.SetColor({0.2f, 0.4f, 0.6f, 0.5f});
    // Switched off while the component is added, so its target is assigned before it is first
    // enabled. Otherwise it would start with no picture to fade.
    rect.GetGameObject().SetActive(false);
    auto& pulse = Add<OpacityPulsingAnimation>(rect);
    pulse.target = Ref<Image>(image);
    rect.GetGameObject().SetActive(true);
    // Full opacity as soon as it is enabled, before any frame has run.
    EXPECT_FLOAT_EQ(image.Color().a, 1.0f);
    // 75 frames of 10 ms are 0.75 s, one way of the fade from 1 to 0.1. The next 75 bring it back,
    // so a whole pulse takes 1.5 s.
    loop.Frames(75, 10);
    EXPECT_NEAR(image.Color().a, 0.1f, 0.02f);
    EXPECT_FLOAT_EQ(image.Color().b, 0.6f) << "its colour kept";
    loop.Frames(75, 10);
    EXPECT_NEAR(image.Color().a, 1.0f, 0.02f);
    // Goes 0.3 s into the next fade, so the picture is disabled partway down, where an animation
    // still running would change the opacity.
    loop.Frames(30, 10);
    rect.GetGameObject().SetActive(false);
    const float stopped = image.Color().a;
    loop.Frames(30, 10);
    EXPECT_FLOAT_EQ(image.Color().a, stopped);
}

TEST_F(RewardCardTest, ARowOfCardsOfEveryKindAsThePlayerSeesIt)
{
    const std::vector<RewardModel> row = {Coins(2500), Diamonds(30), With(RewardModel{}, [](RewardModel& r) { r.Currency = Currency::Key; r.CurrencyAmount = 3; }),
                                          Clothes(11), Hair(30), MakeUp(3), Sticker(5, 3), Tattoo(8)};
    for (std::size_t index = 0; index < row.size(); ++index)
    {
        BaseRewardCard& card = NewCard();
        auto& rect = static_cast<RectTransform&>(card.GetTransform());
        // Four cards to a line, centred on 0: the columns lie at -405, -135, 135 and 405. The
        // first four cards are at height 300, the rest at -100, so the make-up at index 5 is at
        // -135, -100.
        rect.SetAnchoredPosition({(static_cast<float>(index % 4) - 1.5f) * 270.0f, index < 4 ? 300.0f : -100.0f});
        card.Show(row[index]);
    }
    // About half a second for all the pictures to load before the frame is compared.
    loop.Frames(30, 16);
    // Top: the coins, diamonds and keys with their icons and amounts, then the dress with its brand,
    // name and price; bottom: the hair group, the lipstick with its price, the stickers with their
    // "x3" badge and the tattoo; each framed in its currency's colour (pink for items).
    EXPECT_TRUE(LooksLike("reward-cards"));
}

} // namespace
} // namespace ViewTests
