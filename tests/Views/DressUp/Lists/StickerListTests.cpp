// The sticker list: what it lists of the sticker service's list (a hidden sticker only while the
// player has uses), the border of the first sticker for sale, the cards' price, new mark and uses,
// a tap that puts a sticker on in place of the one at its location, the caption per category and
// language, the filter followed only while the list is enabled; and the headless capture of the
// list with its counters.

#include "DressUp/Cards/CardTestSupport.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Services/DressUp/Filters/FiltersService.h"
#include "Services/DressUp/ItemUpdateNotifier.h"
#include "Support/DressUp/FakeDressUpViewService.h"
#include "Support/Fakes/DressUp/FakeItemLists.h"
#include "Support/Fakes/DressUp/FakeStickersService.h"
#include "Support/Fakes/TextureCache/FakePictureStore.h"
#include "Support/Fakes/User/FakeUserItems.h"
#include "Support/Framework/ScopedFrameworkSettings.h"
#include "Support/GoldenFrame/GoldenFrame.h"
#include "Support/ViewTestSupport.h"
#include "Views/DressUp/Sticker/StickerButtons.h"
#include "Views/DressUp/Sticker/StickerTemplates.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

using namespace Platform::Engine;
using Drapo::ApplicationLayer::DressUpServices::Filters::RelationType;
using Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker::BuyStickerItemButtonView;
using Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker::StickerItem;
using Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker::StickersView;
using Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker::StickerTemplates;
using Drapo::Shared::Models::Dressup::Bidirectional::StickerModel;

// Builds one immutable sticker record. It is returned as a shared pointer so that a test can put
// the same record in the look and in the published list, as the tap test does with Heart.
std::shared_ptr<const StickerModel> Sticker(int id, const char* name, int location, int price, bool hidden = false, bool isNew = false)
{
    auto sticker = std::make_shared<StickerModel>();
    sticker->Id = id;
    sticker->Name = std::string(name);
    sticker->LocationId = location;
    sticker->Price = price;
    sticker->IsHidden = hidden;
    sticker->IsNew = isNew;
    return sticker;
}

// Wires the sticker list to fakes and to two real services, the item notifier and the filters. A
// test sets uses and the owned count, publishes records through the fake sticker service and reads
// the result back from the view's data and cards. A tap goes the other way: the card changes the
// look, the look subscription announces the ids that changed, and their cards redraw.
class StickerListTest : public ViewTests::ViewTest
{
protected:
    StickerListTest()
    {
        // All bindings are made before the container starts, and the card services are resolved
        // from it only after that.
        container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        services.Bind(container, dressUp, true);
        container.Bind<Drapo::Api::Localization::ILocalization>().FromInstance(services.localization);
        container.Bind<Drapo::DressUpServices::IItemUpdateNotifier>().FromInstance(notifier);
        container.Bind<Drapo::ApplicationLayer::UserServices::IDressUpViewService>().FromInstance(dressUpView);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserStickersService>().FromInstance(userStickers);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::IStickersService>().FromInstance(stickers);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::Filters::IFiltersService>().FromInstance(filters);
        container.Start();
        services.Resolve(container);
        // "Fr" holds just the two caption terms, so a test that switches to it can check the
        // caption but has no French text for the uses.
        services.localization->sheet["En"] = {{"Clothes/Sticker", "Stickers"},   {"UI/Dresscode", "Dress code"},
                                              {"UI/UsesLeft", "{0} uses left"}, {"UI/UseItems", "Use {0}"}};
        services.localization->sheet["Fr"] = {{"Clothes/Sticker", "Autocollants"}, {"UI/Dresscode", "Code vestimentaire"}};
        // The icon pattern is static state shared by the whole process. With "sticker/{0}.png" the
        // icon of id 3 is looked up as "sticker/3.png", which has to match the names given to the
        // picture store.
        Drapo::Shared::Models::Dressup::Bidirectional::DressupImagesUrls urls;
        urls.StickerIcon = std::string("sticker/{0}.png");
        Drapo::ApplicationLayer::API::UrlPathUtils::SetImageUrls(urls);
        for (int id = 1; id <= 6; ++id)
            pictures->Add("sticker/" + std::to_string(id) + ".png", 8, 8, {90, 160, 220, 255});
        // The wear operations announce the sticker taken off and the one put on, as the service does.
        dressUp->wearClothes = true;
        // Compares the stickers worn before with those in the new look and announces the union, so
        // that both sides of a swap redraw. With Heart (1) worn and Star (2) put on at the same
        // location, worn goes from [1] to [2] and ids 1 and 2 are announced. The set keeps a
        // sticker that stays on from being announced twice.
        dressUp->lookModelsUpdated
            .Subscribe(
                [this](const auto& look)
                {
                    std::set<int> changed(worn.begin(), worn.end());
                    worn.clear();
                    for (const auto& sticker : look->Stickers())
                        worn.push_back(sticker->Id);
                    changed.insert(worn.begin(), worn.end());
                    // By this point worn already describes the new look, so whatever the
                    // notification triggers sees the current state.
                    for (int id : changed)
                        notifier->ForceUpdateSticker(id);
                })
            .AddTo(subscriptions);
    }
    // The image patterns outlive the fixture because they are static, so they are reset here;
    // otherwise the next test in the process would start with this one's patterns.
    ~StickerListTest() override
    {
        services.End();
        Drapo::ApplicationLayer::API::UrlPathUtils::Reset();
    }

    // Creates the list through the container, so that its services are injected, on a plain
    // background of fixed size that also gives the captures a known backdrop. The list holds no
    // stickers yet: a test publishes them and then steps until the cards exist.
    StickersView& Make()
    {
        RectTransform& place = ViewTests::MakeRect("ListPlace", Root(), {1125.0f, 1400.0f});
        place.GetGameObject().AddComponent<Image>().SetColor({0.99f, 0.97f, 0.98f, 1.0f});
        auto& view = Instantiator(container).InstantiateTemplateForComponent(StickerTemplates::List(), &place);
        Step();
        return view;
    }
    // Hands the list over as a shared immutable vector, in the order given. Uses, owned count and
    // worn stickers are set before this call, since the cards are drawn from them.
    void Publish(std::vector<std::shared_ptr<const StickerModel>> list)
    {
        stickers->Publish(std::make_shared<const std::vector<std::shared_ptr<const StickerModel>>>(std::move(list)));
    }
    // Puts a sticker on without announcing it, so it belongs before Publish. The id must also go
    // into worn: if it were missing, the first swap would not count this sticker as taken off and
    // its card would keep the old state.
    void Wearing(const std::shared_ptr<const StickerModel>& sticker)
    {
        dressUp->look->Add(sticker);
        worn.push_back(sticker->Id);
    }

    // Gives null for an id without an active card. The tests dereference the result at once, so
    // they ask just for ids they expect to be listed, and only after the step that follows
    // Publish.
    static StickerItem* CardOf(StickersView& view, int id)
    {
        const auto found = view.ActiveItems().find(id);
        return found == view.ActiveItems().end() ? nullptr : found->second.Get();
    }
    // Reads the ids from the view's data, after hidden stickers have been left out, and not from
    // the cards. The data must exist, so a list has to be published first.
    static std::vector<int> Shown(StickersView& view)
    {
        std::vector<int> ids;
        for (const auto& item : *view.Data())
            ids.push_back(item->Id);
        return ids;
    }
    // Handles references to game objects and to components alike; the compile-time branch is
    // needed because a component has to go through its game object. An unset reference counts as
    // inactive, so an EXPECT_FALSE on it also passes when the template lacks the part.
    template <typename T> static bool Active(const Ref<T>& object)
    {
        if constexpr (std::is_same_v<T, GameObject>)
            return object && object->ActiveSelf();
        else
            return object && object->GetGameObject().ActiveSelf();
    }
    // The card holds its button by a more general type. The cast is unchecked and relies on the
    // sticker template using this button class.
    static BuyStickerItemButtonView& Button(StickerItem& card) { return static_cast<BuyStickerItemButtonView&>(*card.buyButton); }
    // Taps the body of the card, which puts the sticker on or takes it off, and not the buy button
    // within it.
    void TapCard(StickerItem& card) { Tap(card.itemButton->GetRectTransform()); }

    Platform::DI::DiContainer container;
    std::shared_ptr<Support::Fakes::FakeDressUpService> dressUp = std::make_shared<Support::Fakes::FakeDressUpService>();
    std::shared_ptr<Support::Fakes::FakePictureStore> pictures = std::make_shared<Support::Fakes::FakePictureStore>();
    // Takes the picture store in its constructor, so it has to stay declared after pictures.
    Support::ScopedImageLoaderServices loaderServices{pictures, Platform::DefaultLoggerShared()};
    CardTests::CardServices services;
    // The real notifier, not a fake: the cards subscribe to it and the tests announce changes
    // through it.
    std::shared_ptr<Drapo::DressUpServices::ItemUpdateNotifier> notifier = std::make_shared<Drapo::DressUpServices::ItemUpdateNotifier>();
    std::shared_ptr<DressUpFakes::FakeDressUpViewService> dressUpView = std::make_shared<DressUpFakes::FakeDressUpViewService>();
    std::shared_ptr<Support::Fakes::FakeUserStickers> userStickers = std::make_shared<Support::Fakes::FakeUserStickers>();
    std::shared_ptr<Support::Fakes::FakeStickersService> stickers = std::make_shared<Support::Fakes::FakeStickersService>();
    // The real filter service as well, so that SetFounded and Clear reach the list the way they do
    // in the program.
    std::shared_ptr<Drapo::ApplicationLayer::DressUpServices::Filters::FiltersService> filters =
        std::make_shared<Drapo::ApplicationLayer::DressUpServices::Filters::FiltersService>();
    Platform::Rx::CompositeDisposable subscriptions;
    // The ids worn as of the last look, kept so that the next look can be compared with them.
    std::vector<int> worn;
};

// The four stickers cover the combinations: Heart is visible with 3 uses, Secret hidden with 1,
// Bow visible with none, and "Used up" hidden with an entry of 0. The last one shows that an entry
// in the uses is not enough; the number has to be above zero.
TEST_F(StickerListTest, AHiddenStickerIsListedOnlyWithUsesLeftAndTheFirstStickerForSaleDrawsTheBorder)
{
    auto& view = Make();
    userStickers->uses = {{1, 3}, {2, 1}, {4, 0}};
    // Two owned stickers come first in the list, so index 2, counted from zero in [1, 2, 3], is
    // Bow, the one that gets the border.
    stickers->ownedCount = 2;
    Publish({Sticker(1, "Heart", 1, 30), Sticker(2, "Secret <b>", 2, 30, true), Sticker(3, "Bow", 3, 40, false, true),
             Sticker(4, "Used up", 4, 40, true)});
    Step(100);
    EXPECT_EQ(Shown(view), (std::vector<int>{1, 2, 3})) << "a hidden sticker without uses (0 left) is left out";
    auto& heart = *CardOf(view, 1);
    auto& secret = *CardOf(view, 2);
    auto& bow = *CardOf(view, 3);
    EXPECT_EQ(view.CachedOwnedIndex(), 2);
    EXPECT_TRUE(Active(bow.borderLine)) << "the first sticker for sale";
    EXPECT_FALSE(Active(heart.borderLine));
    EXPECT_FALSE(Active(secret.borderLine));
    // The name contains a tag on purpose. Unescaped, the label could take it as markup instead of
    // showing it.
    EXPECT_EQ(secret.clothesName->Text(), RichText::Escape("Secret <b>")) << "escaped";
    EXPECT_EQ(heart.Id(), 1);

    // Each row gives what one card shows. With uses left the price is hidden and the counter gives
    // the number; without any, the price shows and the counter turns into the offer "+1". The
    // usage text has no singular form, hence "1 uses left".
    struct Case
    {
        const char* name;
        StickerItem* card;
        bool price;
        bool isNew;
        const char* counter;
        const char* usage;
    };
    for (const Case& c : {Case{"3 uses", &heart, false, false, "3", "3 uses left"}, Case{"1 use", &secret, false, false, "1", "1 uses left"},
                          Case{"none", &bow, true, true, "+1", "Use +1"}})
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Active(c.card->itemCostView), c.price);
        EXPECT_EQ(Active(c.card->newLabel), c.isNew);
        EXPECT_EQ(Button(*c.card).counter->propsAmount->Text(), c.counter);
        EXPECT_EQ(Button(*c.card).usageText->Text(), c.usage);
    }

    // Uses that arrive (a purchase) redraw the one card; a list being rebuilt keeps the rows.
    userStickers->uses[3] = 1;
    // Changing the fake's uses tells nobody, so the card is announced by hand. The checks follow
    // without a step, which means the card has to redraw within this call.
    notifier->ForceUpdateSticker(3);
    EXPECT_FALSE(Active(bow.itemCostView));
    EXPECT_EQ(Button(bow).counter->propsAmount->Text(), "1");
    stickers->Publish(nullptr);
    // Gives the view time to react to the null list. Without the step the check could pass simply
    // because nothing had been processed yet.
    Step(100);
    EXPECT_EQ(Shown(view), (std::vector<int>{1, 2, 3}));
}

// Heart and Star share location 7, so only one of them can be worn, while Bow at location 8 stays
// out of it. The counters follow the swap because the look subscription announces both ids.
TEST_F(StickerListTest, ATapPutsTheStickerOnInPlaceOfTheOneAtItsLocationAndATapOnTheWornOneTakesItOff)
{
    auto& view = Make();
    userStickers->uses = {{1, 3}};
    stickers->ownedCount = 1;
    auto heart = Sticker(1, "Heart", 7, 30);
    Wearing(heart);
    Publish({heart, Sticker(2, "Star", 7, 40), Sticker(3, "Bow", 8, 40)});
    Step(100);
    auto& heartCard = *CardOf(view, 1);
    auto& star = *CardOf(view, 2);
    EXPECT_TRUE(Active(heartCard.line));
    // Heart has 3 uses and one copy is on, so 3 - 1 = 2 are left to show. Once Star replaces it,
    // the copy is back and the counter reads 3 again.
    EXPECT_EQ(Button(heartCard).counter->propsAmount->Text(), "2") << "the worn copy is not counted";

    TapCard(star);
    // The swap takes a single Wear call; Heart comes off as part of putting Star on.
    EXPECT_EQ(dressUp->calls.Count("Wear"), 1);
    EXPECT_EQ(worn, (std::vector<int>{2})) << "one sticker per location";
    EXPECT_TRUE(Active(star.line));
    EXPECT_FALSE(Active(heartCard.line));
    EXPECT_EQ(Button(heartCard).counter->propsAmount->Text(), "3");
    EXPECT_EQ(Button(star).counter->propsAmount->Text(), "+1");
    EXPECT_TRUE(star.buyButton->IsInteractable()) << "worn without a use: the button sells one";
    // Completes the load that putting Star on started, so that the second tap meets a card that is
    // no longer waiting.
    dressUp->InvokeLookLoadCompletion(true);
    Step(50);

    TapCard(star);
    EXPECT_TRUE(worn.empty());
    EXPECT_FALSE(Active(star.line));
    EXPECT_FALSE(star.IsWaitingForLook()) << "taking off waits for nothing";
}

// In this test category -1 selects the dress code caption and -2 the sticker caption, while 5
// changes nothing. The view keeps the term and not just the translated text, which is what lets a
// language change translate the caption again without a new category.
TEST_F(StickerListTest, TheCaptionFollowsTheCategoryItWasOpenedForAndTheLanguage)
{
    // Set before the view is made, because the first check expects the caption from the category
    // that is current at creation.
    dressUpView->category = -1;
    auto& view = Make();
    EXPECT_EQ(view.panelHeader->Text(), "Dress code");
    dressUpView->ChangeCategory(-2);
    EXPECT_EQ(view.panelHeader->Text(), "Stickers");
    dressUpView->ChangeCategory(5);
    EXPECT_EQ(view.HeaderTerm(), "Clothes/Sticker") << "a clothes category leaves the caption";
    EXPECT_EQ(view.panelHeader->Text(), "Stickers");
    auto changed = services.localization->Change("Fr");
    EXPECT_EQ(view.panelHeader->Text(), "Autocollants");
    dressUpView->ChangeCategory(-1);
    EXPECT_EQ(view.panelHeader->Text(), "Code vestimentaire");
}

// Each filter result is expected to reach the sticker service as one UpdateFilteredModels call, so
// the log of the fake shows whether the list is subscribed. An empty id list is passed on too and
// stands for no restriction.
TEST_F(StickerListTest, OnlyWhileEnabledAFilterResultRebuildsTheListFromTheStickersFound)
{
    auto& view = Make();
    // The ids are given out of order on purpose: the call must carry [3, 1] as found, not sorted.
    filters->SetFounded({RelationType::Color}, {3, 1}, -2);
    filters->Clear();
    EXPECT_EQ(stickers->calls.Of("UpdateFilteredModels"),
              (std::vector<std::string>{"UpdateFilteredModels([3, 1])", "UpdateFilteredModels([])"}))
        << "the stickers found, then (nothing found) every sticker";

    stickers->calls.Clear();
    view.GetGameObject().SetActive(false);
    filters->SetFounded({RelationType::Color}, {3}, -2);
    EXPECT_EQ(stickers->calls.Count("UpdateFilteredModels"), 0) << "a hidden list does not follow the filter";
    view.GetGameObject().SetActive(true);
    filters->SetFounded({RelationType::Color}, {1}, -2);
    // The count covers both the enabling and the new result. A subscription left over from before
    // the list was disabled would make it 2.
    EXPECT_EQ(stickers->calls.Count("UpdateFilteredModels"), 1) << "enabled again: once, not twice";

    stickers->calls.Clear();
    Object::Destroy(view.GetGameObject());
    // Lets the destruction take effect before the next filter result. A view that stayed
    // subscribed would show up as a call in the log.
    Step();
    filters->SetFounded({RelationType::Color}, {1}, -2);
    EXPECT_EQ(stickers->calls.Count("UpdateFilteredModels"), 0);
}

class StickerListCaptureTest : public StickerListTest
{
protected:
    // The renderer is built on the engine of the base fixture's loop, so it has to be gone before
    // the base is torn down.
    ~StickerListCaptureTest() override { renderer.reset(); }
    std::unique_ptr<FrameRenderer> renderer = std::make_unique<FrameRenderer>(loop.Engine());
};

// The three cards show different counters: Heart has 3 uses and shows 3, Star has 2 with one worn
// and shows 1, and Bow is worn without any and offers "+1" next to its new mark.
TEST_F(StickerListCaptureTest, TheStickersWithTheirCounters)
{
    const std::vector<std::pair<int, Color32>> icons = {{1, {220, 60, 90, 255}}, {2, {240, 200, 40, 255}}, {3, {120, 80, 200, 255}}};
    // Larger, distinct icons are added before the view is made, so that they are in place when the
    // cards ask for their pictures.
    for (const auto& [id, colour] : icons)
        pictures->Add("sticker/" + std::to_string(id) + ".png", 64, 64, colour);
    auto& view = Make();
    userStickers->uses = {{1, 3}, {2, 2}};
    stickers->ownedCount = 2;
    auto star = Sticker(2, "Star", 2, 30);
    auto bow = Sticker(3, "Bow", 3, 40, false, true);
    Wearing(star);
    Wearing(bow);
    Publish({Sticker(1, "Heart", 1, 30), star, bow});
    // Runs enough frames for the pictures to load and the cards to settle, so that the capture
    // does not depend on how far loading has come.
    loop.Frames(40, 16);
    // Stops the test before the comparison if cards are missing, since the image would then differ
    // for a reason that is clearer here.
    ASSERT_EQ(Shown(view).size(), 3u);
    // Tolerates a small difference per colour channel and a few differing pixels, so slight
    // rendering variations do not fail the test while a missing counter or border does.
    EXPECT_TRUE(Support::MatchesGolden(*renderer->CaptureFrame(), "sticker-list-counters",
                                       {.maxChannelDifference = 8, .maxDifferingPixels = 40}));
}

} // namespace
