// The hair styles', hair colours', make-ups' and skin tones' lists: what each lists of what its
// service publishes, the lock of a style or make-up above the player's level (the hint instead of
// acting), the taps that wear a colour, make-up or tone and the worn line that moves with them, the
// prices and sales of the colours, a skin tone never priced; and the headless captures of the
// colour list with a card on sale and of the make-up list with a locked card.

#include "DressUp/Cards/CardTestSupport.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Services/DressUp/ItemUpdateNotifier.h"
#include "Support/DressUp/FakeCatalogue.h"
#include "Support/DressUp/FakeDressUpViewService.h"
#include "Support/Fakes/DressUp/FakeItemLists.h"
#include "Support/Fakes/TextureCache/FakePictureStore.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Support/Fakes/User/FakeUserItems.h"
#include "Support/Fakes/User/FakeUserProfile.h"
#include "Support/Framework/ScopedFrameworkSettings.h"
#include "Support/GoldenFrame/GoldenFrame.h"
#include "Support/ViewTestSupport.h"
#include "Views/DressUp/Lists/SelectorListsTemplates.h"

#include <gtest/gtest.h>

namespace
{

using namespace Platform::Engine;
using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using Drapo::ApplicationLayer::FlashSaleService::DiscountInfo;
using Drapo::ApplicationLayer::UserServices::ViewType;
using Drapo::DressUp::Views::Clothes::SelectorListsTemplates;
using Drapo::DressUp::Views::Clothes::Hair::HairColorsView;
using Drapo::DressUp::Views::Clothes::Hair::HairGroupView;
using Drapo::PresentationLayer::Views::DressUp::Views::Clothes::MakeUp::MakeUpBlockView;
using Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Skin::SkinTonesView;
using Drapo::Shared::Models::FlashSales::SaleType;

// By default a visible hair that costs nothing. The colour id need not exist in the catalogue,
// which one test relies on.
HairModel Hair(int id, int group, int colour, int price = 0, bool hidden = false)
{
    HairModel hair;
    hair.Id = id;
    hair.HairGroupId = group;
    hair.ColorId = colour;
    hair.Price = price;
    hair.IsHidden = hidden;
    return hair;
}

// Takes the hairs by value and moves them in. The default colour may be one that none of the hairs
// has, which leaves the style without a picture.
HairGroupModel Group(int id, const char* name, int level, int defaultColour, std::vector<HairModel> hairs, bool hidden = false)
{
    HairGroupModel group;
    group.Id = id;
    group.Name = std::string(name);
    group.UnlocksAtLevel = level;
    group.DefaultColorId = defaultColour;
    group.HairModels = std::move(hairs);
    group.IsHidden = hidden;
    return group;
}

// The level is compared with the player's, which is 4 unless a test changes it.
MakeupModel MakeUp(int id, const char* name, int level, int price, bool hidden = false)
{
    MakeupModel makeUp;
    makeUp.Id = id;
    makeUp.Name = std::string(name);
    makeUp.UnlocksAtLevel = level;
    makeUp.Price = price;
    makeUp.IsHidden = hidden;
    return makeUp;
}

// Takes no price or level, since the tones' tests expect neither on a card.
SkinToneResponse Skin(SkinTone id, const char* name)
{
    SkinToneResponse skin;
    skin.Id = id;
    skin.Name = std::string(name);
    return skin;
}

// Runs the real lists over fake services. A test publishes a list through a service, the view
// makes its cards, and a tap goes through the fake dress-up service to a changed look. The fixture
// turns that change into notifier calls, and the cards redraw from those.
class SelectorListsTest : public ViewTests::ViewTest
{
protected:
    SelectorListsTest()
    {
        container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        services.Bind(container, dressUp, true);
        container.Bind<Drapo::Api::Localization::ILocalization>().FromInstance(services.localization);
        container.Bind<Drapo::ApplicationLayer::Cache::ICacheService>().FromInstance(catalogue);
        container.Bind<Drapo::DressUpServices::IItemUpdateNotifier>().FromInstance(notifier);
        container.Bind<Drapo::ApplicationLayer::Tutorial::ITutorialService>().FromInstance(tutorial);
        container.Bind<Drapo::ApplicationLayer::UserServices::IDressUpViewService>().FromInstance(dressUpView);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserProfile>().FromInstance(profile);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserHairService>().FromInstance(userHair);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserMakeUpService>().FromInstance(userMakeUp);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::IHairService>().FromInstance(hair);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::IMakeUpService>().FromInstance(makeUps);
        container.Bind<Drapo::ApplicationLayer::Cache::ISkinService>().FromInstance(skins);
        // The bindings come before the start, and the card services are resolved from the
        // container only after it.
        container.Start();
        services.Resolve(container);
        // A fixed clock, so a sale's end worked out from it gives the same countdown on each run.
        services.timeSync->now = Platform::DateTime(2026, 5, 1, 12, 0, 0, Platform::DateTimeKind::Utc);
        services.localization->sheet["En"] = {{"Common/UnlocksAt", "Unlocks at {0}"}};
        // Above the styles and make-ups that unlock at 1 and below those at 6 and 9, so both the
        // open and the locked state are at hand.
        profile->level = 4;
        DressupImagesUrls urls;
        // The first place takes the item's id and the second the kind of picture: hair 101 becomes
        // hair/101_icon.png. The paths added to the picture store below must match this form, or
        // the icons find no picture.
        urls.HairImage = std::string("hair/{0}_{1}.png");
        urls.MakeupImage = std::string("makeup/{0}_{1}.png");
        urls.SkinTone = std::string("skin/{0}.png");
        Drapo::ApplicationLayer::API::UrlPathUtils::SetImageUrls(urls);
        for (int id : {101, 102, 103, 104, 105, 201, 301})
            pictures->Add("hair/" + std::to_string(id) + "_icon.png", 8, 8, {120, 70, 40, 255});
        for (int id = 1; id <= 9; ++id)
        {
            pictures->Add("makeup/" + std::to_string(id) + "_icon.png", 8, 8, {200, 90, 140, 255});
            pictures->Add("skin/" + std::to_string(id) + ".png", 8, 8, {230, 190, 160, 255});
        }
        // Only colours 7 and 8 have a name here; a hair of colour 42 therefore shows an empty one.
        DressUpFakes::FakeCatalogue::Put(catalogue->colors, ColorModel{7, "Auburn", "A0522D", 1, false});
        DressUpFakes::FakeCatalogue::Put(catalogue->colors, ColorModel{8, "Platinum", "E5E4E2", 2, false});
        // The wear operations announce the item taken off and the one put on, as the service does.
        dressUp->wearClothes = true;
        dressUp->lookModelsUpdated
            .Subscribe(
                [this](const auto& look)
                {
                    // The braces are evaluated from left to right: the exchange yields the old id
                    // and stores the new one, which the second element then reads. Going from 101
                    // to 102 gives the pair 101, 102. Zero means nothing worn and is skipped.
                    for (int id : {std::exchange(wornHair, look->Hair() ? look->Hair()->Id : 0), wornHair})
                        if (id)
                            notifier->ForceUpdateHairColor(id);
                    // Runs on each look change, even one that only touched the hair. A worn
                    // make-up would then be announced twice with the same id, so the tests that
                    // count two updates wear only one kind of item.
                    for (int id : {std::exchange(wornMakeUp, look->MakeUp() ? look->MakeUp()->Id : 0), wornMakeUp})
                        if (id)
                            notifier->ForceUpdateMakeUp(id);
                    // The tone's id is an enum value, turned into a number so that zero can stand
                    // for no tone here too.
                    for (int id : {std::exchange(wornSkin, look->SkinTone() ? static_cast<int>(look->SkinTone()->Id) : 0), wornSkin})
                        if (id)
                            notifier->ForceUpdateSkinTone(id);
                })
            .AddTo(subscriptions);
        // The three subscriptions share one counter, so a test can tell that nothing at all was
        // announced.
        notifier->HairColorUpdated().Subscribe([this](int) { ++updates; }).AddTo(subscriptions);
        notifier->MakeUpUpdated().Subscribe([this](int) { ++updates; }).AddTo(subscriptions);
        notifier->SkinToneChanged().Subscribe([this](SkinTone) { ++updates; }).AddTo(subscriptions);
    }
    ~SelectorListsTest() override
    {
        services.End();
        // The image addresses are set through static calls and would outlive the fixture, so they
        // are put back for the tests that follow.
        Drapo::ApplicationLayer::API::UrlPathUtils::Reset();
    }

    // Creates the list through the container, so its dependencies are injected, inside a plain
    // coloured area of fixed size that also serves as the captures' background. The frame at the
    // end lets the view start before anything is published to it.
    template <typename T> T& Make(const TypedTemplate<T>& list)
    {
        RectTransform& place = ViewTests::MakeRect("ListPlace", Root(), {1125.0f, 1400.0f});
        place.GetGameObject().AddComponent<Image>().SetColor({0.99f, 0.97f, 0.98f, 1.0f});
        auto& view = Instantiator(container).InstantiateTemplateForComponent(list, &place);
        Step();
        return view;
    }

    // Wears the item in the look as the edited look had it.
    void Worn(const std::shared_ptr<const HairModel>& item)
    {
        // Changes the look without publishing it, so no update is counted. The remembered id must
        // be set along with it, or the first tap would not announce the colour taken off.
        dressUp->look->SetHair(item);
        wornHair = item->Id;
    }

    // Gives null when no active card has this id. The tests use the result directly, so they ask
    // for ids that they expect on a card.
    template <typename TView> static auto* CardOf(TView& view, int id)
    {
        const auto found = view.ActiveItems().find(id);
        return found == view.ActiveItems().end() ? nullptr : found->second.Get();
    }
    // Lists the ids of the view's data in its order, not those of the cards on screen. The view
    // must already have received a list.
    template <typename TView> static std::vector<int> Shown(TView& view)
    {
        std::vector<int> ids;
        for (const auto& item : *view.Data())
        {
            // Some records offer a GetId method and others only an Id field; the choice is made at
            // compile time for each type of list.
            if constexpr (requires { item->GetId(); })
                ids.push_back(item->GetId());
            else
                ids.push_back(static_cast<int>(item->Id));
        }
        return ids;
    }
    // An unset reference counts as inactive. Only the object's own flag is read, so a part can be
    // active inside a hidden parent.
    template <typename T> static bool Active(const Ref<T>& object)
    {
        if constexpr (std::is_same_v<T, GameObject>)
            return object && object->ActiveSelf();
        else
            return object && object->GetGameObject().ActiveSelf();
    }
    // Reads the first canvas group alone, so the card needs at least one.
    template <typename TCard> static float Alpha(TCard& card) { return card.canvasGroup.front()->Alpha(); }
    // Taps at the button's place on screen instead of calling a handler, so the card has to be
    // laid out and reachable.
    template <typename TCard> void TapCard(TCard& card) { Tap(card.itemButton->GetRectTransform()); }

    Platform::DI::DiContainer container;
    std::shared_ptr<Support::Fakes::FakeDressUpService> dressUp = std::make_shared<Support::Fakes::FakeDressUpService>();
    std::shared_ptr<Support::Fakes::FakePictureStore> pictures = std::make_shared<Support::Fakes::FakePictureStore>();
    // Must stay below the picture store, because members are initialised in the order of their
    // declaration and this one is built from it.
    Support::ScopedImageLoaderServices loaderServices{pictures, Platform::DefaultLoggerShared()};
    CardTests::CardServices services;
    std::shared_ptr<DressUpFakes::FakeCatalogue> catalogue = std::make_shared<DressUpFakes::FakeCatalogue>();
    // The real notifier and not a fake, so the cards receive updates the way they do in the
    // program.
    std::shared_ptr<Drapo::DressUpServices::ItemUpdateNotifier> notifier = std::make_shared<Drapo::DressUpServices::ItemUpdateNotifier>();
    // Finished by default, so locks follow the level unless a test makes the tutorial available.
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = Support::Fakes::FakeTutorialService::Finished();
    std::shared_ptr<DressUpFakes::FakeDressUpViewService> dressUpView = std::make_shared<DressUpFakes::FakeDressUpViewService>();
    std::shared_ptr<Support::Fakes::FakeUserProfile> profile = std::make_shared<Support::Fakes::FakeUserProfile>();
    std::shared_ptr<Support::Fakes::FakeUserHair> userHair = std::make_shared<Support::Fakes::FakeUserHair>();
    std::shared_ptr<Support::Fakes::FakeUserMakeUp> userMakeUp = std::make_shared<Support::Fakes::FakeUserMakeUp>();
    std::shared_ptr<Support::Fakes::FakeHairService> hair = std::make_shared<Support::Fakes::FakeHairService>();
    std::shared_ptr<Support::Fakes::FakeMakeUpService> makeUps = std::make_shared<Support::Fakes::FakeMakeUpService>();
    std::shared_ptr<Support::Fakes::FakeSkinService> skins = std::make_shared<Support::Fakes::FakeSkinService>();
    // Declared after the services it listens to, so it is destroyed before the fixture lets go of
    // them.
    Platform::Rx::CompositeDisposable subscriptions;
    // The last id announced as worn, for each kind, with zero for none. A test that dresses the
    // look by hand sets the matching one as well.
    int wornHair = 0;
    int wornMakeUp = 0;
    int wornSkin = 0;
    int updates = 0;
};

TEST_F(SelectorListsTest, HairStylesLeaveOutHiddenAndRepeatedOnesAndALockedStyleShowsItsLevelInsteadOfItsColours)
{
    auto& view = Make(SelectorListsTemplates::HairGroups());
    // One owned style, so the dividing line belongs on the second row.
    hair->ownedCount = 1;
    // Style 2 names 99 as its default colour but has only a hair of colour 7, so its card finds no
    // picture. Style 3 is hidden.
    auto groups = Support::Fakes::ListOf<HairGroupModel>(
        {Group(1, "Bob", 1, 7, {Hair(101, 1, 7), Hair(102, 1, 8)}), Group(2, "Braids", 6, 99, {Hair(201, 2, 7)}),
         Group(3, "Secret", 1, 7, {Hair(301, 3, 7)}, true)});
    auto repeated = std::make_shared<std::vector<std::shared_ptr<const HairGroupModel>>>(*groups);
    // The list now holds the ids 1, 2, 3, 1, of which 1 and 2 should remain.
    repeated->push_back(groups->front());
    // A null list goes out first, to make sure that the view gets past it and still takes the real
    // one.
    hair->groups.OnNext(nullptr);
    hair->groups.OnNext(repeated);
    Step(100);
    EXPECT_EQ(Shown(view), (std::vector<int>{1, 2})) << "a hidden style never, each style once";
    auto& bob = *CardOf(view, 1);
    auto& braids = *CardOf(view, 2);
    EXPECT_TRUE(Active(braids.borderLine)) << "the first shop row after the one owned style";
    EXPECT_FALSE(Active(bob.borderLine));
    EXPECT_TRUE(bob.clothesIcon->Enabled()) << "the default colour's picture";
    EXPECT_FALSE(braids.clothesIcon->Enabled()) << "no colour of the style is its default one";

    // The second style unlocks at 6. At level 4 it is locked, an available tutorial opens it at
    // the same level, and level 6 itself is enough without one.
    struct Case
    {
        bool tutorial;
        int level;
        bool locked;
    };
    for (const Case& c : {Case{false, 4, true}, Case{true, 4, false}, Case{false, 6, false}})
    {
        SCOPED_TRACE(testing::Message() << "tutorial " << c.tutorial << ", level " << c.level);
        tutorial->available = c.tutorial;
        // The level is stored before the event goes out, because the cards redraw during the event
        // and read the level then.
        profile->level = c.level;
        profile->levelChanged.OnNext({c.level, {}});
        // Emptied for each case, so the counts below belong to this case's tap alone.
        hair->calls.Clear();
        dressUpView->changes.clear();
        EXPECT_EQ(braids.Locked(), c.locked);
        EXPECT_FLOAT_EQ(Alpha(braids), c.locked ? 0.2f : 1.0f) << "a level-up redraws every card";
        EXPECT_EQ(braids.buyButton->levelLabel->Text(), c.locked ? "6" : "");
        TapCard(braids);
        Step(50);
        if (c.locked)
        {
            EXPECT_TRUE(Active(braids.cardHint));
            // The localised text with the style's level put in, the same number that the button
            // shows.
            EXPECT_EQ(braids.cardHint->label->Text(), "Unlocks at 6");
            EXPECT_EQ(hair->calls.Count("FetchColors"), 0);
            EXPECT_TRUE(dressUpView->changes.empty());
        }
        else
        {
            // An open style has its colours fetched and switches to the colour list; it puts
            // nothing on, hence no wait for the model.
            EXPECT_EQ(hair->calls.Count("FetchColors"), 1);
            EXPECT_EQ(dressUpView->changes, (std::vector<ViewType>{ViewType::HairColor}));
            EXPECT_FALSE(braids.IsWaitingForLook()) << "a style tap never waits for the model";
        }
        Step(1600);
    }
}

TEST_F(SelectorListsTest, HairColoursShowPricesAndSalesAndATapMovesTheWornLineOnceTheModelIsDrawn)
{
    auto& view = Make(SelectorListsTemplates::HairColors());
    // Hair 104 is hidden but owned and so stays in the list, while 103 is hidden and not owned and
    // drops out.
    userHair->owned = {101, 104};
    auto auburn = std::make_shared<const HairModel>(Hair(101, 1, 7, 100));
    Worn(auburn);
    // A sale is looked up by its type and the item's id. It is in place before the list is
    // published, so the first drawing of the card already has the price of 150 instead of 300.
    services.sales->discounts[{SaleType::Hairs, 102}] = std::make_shared<DiscountInfo>(
        DiscountInfo{150, Platform::DateTimeOffset(services.timeSync->now + Platform::TimeSpan::FromSeconds(600))});
    auto list = std::make_shared<std::vector<std::shared_ptr<const HairModel>>>();
    list->push_back(auburn);
    for (auto colour : {Hair(102, 1, 8, 300), Hair(103, 1, 8, 300, true), Hair(104, 1, 7, 300, true), Hair(105, 1, 42, 300)})
        list->push_back(std::make_shared<const HairModel>(colour));
    hair->colors.OnNext(list);
    Step(100);
    EXPECT_EQ(Shown(view), (std::vector<int>{101, 102, 104, 105})) << "a hidden colour only when owned";

    auto& worn = *CardOf(view, 101);
    auto& platinum = *CardOf(view, 102);
    EXPECT_EQ(worn.clothesName->Text(), "Auburn");
    EXPECT_EQ(platinum.clothesName->Text(), "Platinum");
    // Colour 42 is not in the catalogue: the card still appears, only without a name.
    EXPECT_EQ(CardOf(view, 105)->clothesName->Text(), "") << "a colour the catalogue lacks";
    EXPECT_TRUE(Active(worn.line));
    EXPECT_FALSE(Active(worn.itemCostView)) << "owned: no price";
    EXPECT_TRUE(Active(platinum.itemCostView));
    EXPECT_TRUE(Active(platinum.saleLabel));
    EXPECT_EQ(platinum.DiscountedPrice(), std::optional<int>(150));
    EXPECT_EQ(platinum.buyButton->ShopItem()->Value(), 150) << "the sale price is what a tap on the button buys";
    EXPECT_TRUE(Active(platinum.saleTimer));

    // The worn colour: nothing changes.
    TapCard(worn);
    // No wait and no update, as the look already has this colour.
    EXPECT_FALSE(worn.IsWaitingForLook());
    EXPECT_EQ(updates, 0);
    // Another colour: the spinner until the model has drawn it, then the worn line moves.
    TapCard(platinum);
    EXPECT_TRUE(platinum.IsWaitingForLook());
    EXPECT_TRUE(Active(platinum.loader));
    EXPECT_EQ(updates, 2) << "the colour taken off and the one put on";
    // The line has moved already, on the updates that came with the changed look; only the spinner
    // still waits for the model.
    EXPECT_TRUE(Active(platinum.line));
    EXPECT_FALSE(Active(worn.line));
    EXPECT_FALSE(Active(platinum.saleTimer)) << "no countdown while worn";
    // Plays the model's part: until this call nothing tells the card that the new look has been
    // drawn.
    dressUp->InvokeLookLoadCompletion(true);
    Step(50);
    EXPECT_FALSE(platinum.IsWaitingForLook());

    // A sale that ends redraws the visible cards.
    services.sales->discounts.clear();
    // Emptying the discounts does not reach the cards by itself; this event makes them read their
    // prices again, and the button returns to 300.
    services.sales->saleStateChanged.OnNext({});
    EXPECT_FALSE(Active(platinum.saleLabel));
    EXPECT_EQ(platinum.buyButton->ShopItem()->Value(), 300);
}

TEST_F(SelectorListsTest, AMakeUpAboveTheLevelIsDimmedUnpricedAndOnlyHintsAndTheListDoesNotFollowTheLevel)
{
    auto& view = Make(SelectorListsTemplates::MakeUps());
    userMakeUp->owned = {1};
    auto natural = std::make_shared<const MakeupModel>(MakeUp(1, "Natural", 1, 0));
    // Put on by hand, with the remembered id set on the next line, so that a later tap can
    // announce it as taken off.
    dressUp->look->SetMakeUp(natural);
    wornMakeUp = 1;
    auto list = std::make_shared<std::vector<std::shared_ptr<const MakeupModel>>>();
    list->push_back(natural);
    // Glitter needs level 9 against the player's 4. The last one is hidden and not owned, so it
    // must be missing from the list.
    for (auto makeUp : {MakeUp(2, "Glitter", 9, 400), MakeUp(3, "Smoky", 1, 200), MakeUp(4, "Hidden", 1, 200, true)})
        list->push_back(std::make_shared<const MakeupModel>(makeUp));
    makeUps->ownedCount = 1;
    makeUps->makeUps.OnNext(list);
    Step(100);
    EXPECT_EQ(Shown(view), (std::vector<int>{1, 2, 3})) << "a hidden make-up only when owned";
    auto& worn = *CardOf(view, 1);
    auto& glitter = *CardOf(view, 2);
    auto& smoky = *CardOf(view, 3);
    EXPECT_TRUE(Active(glitter.borderLine));

    // The three states a card can be in here: owned and worn, locked, and open for sale. A locked
    // card shows its level where the other two have an empty label, and only the card for sale has
    // a price.
    struct Case
    {
        const char* name;
        Drapo::PresentationLayer::Views::DressUp::Views::Clothes::MakeUp::MakeUpItem* card;
        float alpha;
        bool price;
        const char* level;
    };
    for (const Case& c : {Case{"worn", &worn, 1.0f, false, ""}, Case{"locked", &glitter, 0.2f, false, "9"},
                          Case{"to buy", &smoky, 1.0f, true, ""}})
    {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(Alpha(*c.card), c.alpha);
        EXPECT_EQ(Active(c.card->itemCostView), c.price);
        EXPECT_EQ(c.card->buyButton->levelLabel->Text(), c.level);
    }
    TapCard(glitter);
    EXPECT_EQ(glitter.cardHint->label->Text(), "Unlocks at 9");
    // Counts calls to the service, so it would also catch an attempt to wear the item that left
    // the look as it was.
    EXPECT_EQ(dressUp->calls.Count("Wear"), 0) << "the look does not change";
    TapCard(worn);
    EXPECT_EQ(updates, 0) << "the worn make-up tapped again changes nothing";

    profile->level = 9;
    // Unlike the hair styles, this list does not redraw on the event, so Glitter keeps its dimmed
    // look although level 9 now opens it.
    profile->levelChanged.OnNext({9, {}});
    EXPECT_FLOAT_EQ(Alpha(glitter), 0.2f) << "a level-up leaves the visible cards as they are";
    // A redraw of this one card reads the current level, 9, which is enough for an item that
    // unlocks at 9.
    notifier->ForceUpdateMakeUp(2);
    EXPECT_FLOAT_EQ(Alpha(glitter), 1.0f) << "until the card is drawn again";
    TapCard(smoky);
    EXPECT_TRUE(Active(smoky.line));
    EXPECT_FALSE(Active(worn.line));
}

TEST_F(SelectorListsTest, SkinTonesAreNeverPricedAndATapMovesTheWornLine)
{
    // The tones and the worn one are set before the list is made, because this test publishes
    // nothing afterwards; the view takes what the service holds.
    skins->skins = {std::make_shared<const SkinToneResponse>(Skin(SkinTone::Fair, "Fair")),
                    std::make_shared<const SkinToneResponse>(Skin(SkinTone::Tan, "Tan"))};
    dressUp->look->SetSkinTone(skins->skins.front());
    wornSkin = static_cast<int>(SkinTone::Fair);
    auto& view = Make(SelectorListsTemplates::SkinTones());
    Step(100);
    // Fair has the id 1 and Tan the id 3, so the cards are looked up by those numbers and not by
    // position.
    EXPECT_EQ(Shown(view), (std::vector<int>{1, 3}));
    auto& fair = *CardOf(view, 1);
    auto& tan = *CardOf(view, 3);
    EXPECT_EQ(tan.clothesName->Text(), "Tan");
    TapCard(fair);
    EXPECT_EQ(updates, 0) << "the worn tone changes nothing";
    TapCard(tan);
    // One update for Fair, taken off, and one for Tan, put on.
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(Active(tan.line));
    EXPECT_FALSE(Active(fair.line));
    // Checked after the tap, so it holds for a worn and an unworn tone alike: no price, a value of
    // zero on the button and no dividing line.
    for (auto* card : {&fair, &tan})
    {
        EXPECT_FALSE(Active(card->itemCostView));
        EXPECT_EQ(card->buyButton->ShopItem()->Value(), 0);
        EXPECT_FALSE(Active(card->borderLine));
    }
}

// Adds a renderer to the same fixture, so a finished list can be compared with a stored picture.
class SelectorListsCaptureTest : public SelectorListsTest
{
protected:
    // The renderer is built on the engine of the loop that the base fixture owns, so it has to go
    // while the base is still whole.
    ~SelectorListsCaptureTest() override { renderer.reset(); }
    std::unique_ptr<FrameRenderer> renderer = std::make_unique<FrameRenderer>(loop.Engine());
};

TEST_F(SelectorListsCaptureTest, TheHairColoursWithOneCardOnSale)
{
    // Replaces the small pictures with larger ones in the colours of the hairs, so the cards can
    // be told apart in the capture.
    const std::vector<std::pair<int, Color32>> icons = {{101, {160, 82, 45, 255}}, {102, {229, 228, 226, 255}}, {103, {40, 30, 30, 255}}};
    for (const auto& [id, colour] : icons)
        pictures->Add("hair/" + std::to_string(id) + "_icon.png", 64, 64, colour);
    auto& view = Make(SelectorListsTemplates::HairColors());
    userHair->owned = {101};
    auto auburn = std::make_shared<const HairModel>(Hair(101, 1, 7, 100));
    Worn(auburn);
    // The sale ends 10925 seconds after the fixed clock, which is 3 hours, 2 minutes and 5
    // seconds.
    services.sales->discounts[{SaleType::Hairs, 102}] = std::make_shared<DiscountInfo>(DiscountInfo{
        150, Platform::DateTimeOffset(services.timeSync->now + Platform::TimeSpan::FromSeconds(3 * 3600 + 125))});
    // The third hair has colour 9, which the fixture does not provide; without this entry its card
    // would have no name.
    DressUpFakes::FakeCatalogue::Put(catalogue->colors, ColorModel{9, "Raven", "1C1C1C", 3, false});
    auto list = std::make_shared<std::vector<std::shared_ptr<const HairModel>>>();
    list->push_back(auburn);
    list->push_back(std::make_shared<const HairModel>(Hair(102, 1, 8, 300)));
    list->push_back(std::make_shared<const HairModel>(Hair(103, 1, 9, 250)));
    hair->colors.OnNext(list);
    // Thirty frames of 16 ms, about half a second, give the pictures and the layout time to settle
    // before the capture.
    loop.Frames(30, 16);
    // Stops here if a card is missing, before a picture of the wrong list is compared.
    ASSERT_EQ(Shown(view).size(), 3u);
    // Leaves room for small drawing differences: up to 8 in a channel and up to 40 pixels that
    // differ.
    EXPECT_TRUE(Support::MatchesGolden(*renderer->CaptureFrame(), "hair-colours-one-on-sale",
                                       {.maxChannelDifference = 8, .maxDifferingPixels = 40}));
}

TEST_F(SelectorListsCaptureTest, TheMakeUpsWithALockedCard)
{
    for (int id : {1, 2, 3})
        pictures->Add("makeup/" + std::to_string(id) + "_icon.png", 64, 64, {static_cast<uint8_t>(200 - 40 * id), 90, 140, 255});
    auto& view = Make(SelectorListsTemplates::MakeUps());
    userMakeUp->owned = {1};
    auto natural = std::make_shared<const MakeupModel>(MakeUp(1, "Natural", 1, 0));
    // The remembered id stays at zero, which is enough here because no tap follows.
    dressUp->look->SetMakeUp(natural);
    auto list = std::make_shared<std::vector<std::shared_ptr<const MakeupModel>>>();
    list->push_back(natural);
    // Level 9 against the player's 4 makes this the locked card, between an owned one and one for
    // sale.
    list->push_back(std::make_shared<const MakeupModel>(MakeUp(2, "Glitter", 9, 400)));
    list->push_back(std::make_shared<const MakeupModel>(MakeUp(3, "Smoky", 1, 200)));
    makeUps->ownedCount = 1;
    makeUps->makeUps.OnNext(list);
    loop.Frames(30, 16);
    ASSERT_EQ(Shown(view).size(), 3u);
    EXPECT_TRUE(Support::MatchesGolden(*renderer->CaptureFrame(), "make-ups-one-locked",
                                       {.maxChannelDifference = 8, .maxDifferingPixels = 40}));
}

} // namespace
