// The clothes list: what a published list shows (hidden items the player does not own left out),
// the first shop row as the filter's "my items" facet decides it, the taps that put items on and
// take them off as the cards then show them, and one tap handler per recycled card.

#include "DressUp/Cards/CardTestSupport.h"
#include "DressUp/ClothesPanel/PanelServices.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Services/DressUp/Filters/FiltersService.h"
#include "Services/DressUp/ItemUpdateNotifier.h"
#include "Support/DressUp/FakeCatalogue.h"
#include "Support/Fakes/DressUp/FakeItems.h"
#include "Support/Fakes/TextureCache/FakePictureStore.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Support/Framework/ScopedFrameworkSettings.h"
#include "Support/ViewTestSupport.h"
#include "Views/DressUp/ClothesList/ClothesListTemplates.h"

#include <gtest/gtest.h>

namespace
{

using namespace Platform::Engine;
using namespace CardTests;
using Drapo::ApplicationLayer::DressUpServices::Filters::RelationType;
using Drapo::ApplicationLayer::FlashSaleService::DiscountInfo;
using Drapo::DressUp::Views::Clothes::ClothesItemView;
using Drapo::DressUp::Views::Clothes::ClothesListTemplates;
using Drapo::DressUp::Views::Clothes::ClothesView;
using Drapo::DressUp::Views::Clothes::BuyItemButtonView;
using Drapo::Shared::Models::FlashSales::SaleType;

constexpr int Category = 5;

// Binds fakes around the real list, filters service and update notifier, then builds the list from
// its template. A test fills the fakes, calls Publish and reads the result from the list's data or
// its active cards. Ownership, sales and the worn look come from the fakes, so they have to be in
// place before Publish draws the cards.
class ClothesListTest : public ViewTests::ViewTest
{
protected:
    ClothesListTest()
    {
        container.Bind<Platform::ILogger>().FromInstance(Platform::DefaultLoggerShared());
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        services.Bind(container, dressUp, true);
        container.Bind<Drapo::ApplicationLayer::Cache::ICacheService>().FromInstance(catalogue);
        container.Bind<Drapo::DressUpServices::IUserClothesService>().FromInstance(clothes);
        container.Bind<Drapo::DressUpServices::IItems>().FromInstance(items);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::Filters::IFiltersService>().FromInstance(filters);
        container.Bind<Drapo::DressUpServices::IItemUpdateNotifier>().FromInstance(notifier);
        container.Bind<Drapo::ApplicationLayer::Tutorial::ITutorialService>().FromInstance(tutorial);
        partnerServices.BindPartners(container);
        container.Start();
        services.Resolve(container);
        services.timeSync->now = Platform::DateTime(2026, 5, 1, 12, 0, 0, Platform::DateTimeKind::Utc);
        // The wear operation announces the item it put on or took off, as the service does.
        dressUp->wearClothes = true;
        // The handler reads lastWorn when the event fires, not when it subscribes, so TapCard has
        // to store the id before it taps. TapCard(1) thus ends in ForceUpdateItem(1).
        dressUp->lookModelsUpdated.Subscribe([this](const auto&) { notifier->ForceUpdateItem(lastWorn); }).AddTo(subscriptions);
        Drapo::Shared::Models::Dressup::Bidirectional::DressupImagesUrls urls;
        urls.ClothesImage = std::string("clothes/{0}_{1}.png");
        // The URL pattern is static state that outlives the fixture, so the destructor resets it.
        // For item 7 it gives names such as clothes/7_icon.png, the form under which the loop
        // below stores pictures for ids 1 to 20; no test uses a higher id.
        Drapo::ApplicationLayer::API::UrlPathUtils::SetImageUrls(urls);
        for (int id = 1; id <= 20; ++id)
            pictures->Add("clothes/" + std::to_string(id) + "_icon.png", 8, 8, {200, 100, 50, 255});
        // Every row of the tests stands in view.
        RectTransform& place = ViewTests::MakeRect("ClothesPanelPlace", Root(), {1125.0f, 1400.0f});
        list = &Instantiator(container).InstantiateTemplateForComponent(ClothesListTemplates::List(), &place);
        Step();
    }
    ~ClothesListTest() override
    {
        services.End();
        Drapo::ApplicationLayer::API::UrlPathUtils::Reset();
    }

    // The name and price follow the id: Add(3, 33) makes "Item 3" at 300. Nothing shows until the
    // item goes through Publish. Ownership stays in the fake: a later Add of the same id with
    // owned false does not take it away.
    std::shared_ptr<const Clothes> Add(int id, int subCategory, bool owned = false, bool hidden = false)
    {
        auto item = std::make_shared<Clothes>(*Item(id, ("Item " + std::to_string(id)).c_str(), 100 * id, subCategory));
        item->IsHidden = hidden;
        if (owned)
            clothes->owned.insert(id);
        return item;
    }
    // The owned count is passed on as given, not worked out from the items, so the caller keeps it
    // in step with the owned ones at the front: items 1 and 2 owned and a count of 2 make index 2
    // the first shop row. The Step lets the list build its cards before a test looks at them.
    void Publish(std::vector<std::shared_ptr<const Clothes>> shown, int owned)
    {
        items->Publish(std::make_shared<const std::vector<std::shared_ptr<const Clothes>>>(std::move(shown)), owned);
        Step(100);
    }
    std::vector<int> ShownIds() const
    {
        std::vector<int> ids;
        for (const auto& item : *list->Data())
            ids.push_back(item->Id);
        return ids;
    }
    // Null when no card shows the id, be it that the item was left out or that its row is out of
    // view.
    ClothesItemView* CardOf(int id) const
    {
        const auto found = list->ActiveItems().find(id);
        return found == list->ActiveItems().end() ? nullptr : found->second.Get();
    }
    // False for an empty reference. ActiveSelf is the object's own flag, so an object under an
    // inactive parent can still count as active here.
    static bool Active(const Ref<GameObject>& object) { return object && object->ActiveSelf(); }
    template <typename T> static bool Active(const Ref<T>& component)
    {
        return component && component->GetGameObject().ActiveSelf();
    }
    void TapCard(int id)
    {
        lastWorn = id;
        Tap(CardOf(id)->itemButton->GetRectTransform());
    }

    Platform::DI::DiContainer container;
    std::shared_ptr<Support::Fakes::FakeDressUpService> dressUp = std::make_shared<Support::Fakes::FakeDressUpService>();
    std::shared_ptr<Support::Fakes::FakePictureStore> pictures = std::make_shared<Support::Fakes::FakePictureStore>();
    // Members are initialised in declaration order, so the picture store has to stay above this
    // one, which takes it as an argument.
    Support::ScopedImageLoaderServices loaderServices{pictures, Platform::DefaultLoggerShared()};
    CardServices services;
    std::shared_ptr<DressUpFakes::FakeCatalogue> catalogue = std::make_shared<DressUpFakes::FakeCatalogue>();
    std::shared_ptr<DressUpFakes::FakeUserClothes> clothes = std::make_shared<DressUpFakes::FakeUserClothes>();
    std::shared_ptr<Support::Fakes::FakeItems> items = std::make_shared<Support::Fakes::FakeItems>();
    std::shared_ptr<Drapo::ApplicationLayer::DressUpServices::Filters::FiltersService> filters =
        std::make_shared<Drapo::ApplicationLayer::DressUpServices::Filters::FiltersService>();
    std::shared_ptr<Drapo::DressUpServices::ItemUpdateNotifier> notifier =
        std::make_shared<Drapo::DressUpServices::ItemUpdateNotifier>();
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = Support::Fakes::FakeTutorialService::Finished();
    PanelTests::PanelServices partnerServices;
    ClothesView* list = nullptr;
    int lastWorn = 0;
    // Declared last and so destroyed first, ahead of the notifier and lastWorn that the subscribed
    // handler uses.
    Platform::Rx::CompositeDisposable subscriptions;
};

// Item 4 is hidden and not owned, so five items give the four rows 1, 2, 3, 5. With two owned, the
// first shop row is index 2, which is item 3, and of these cards that one alone has the border.
TEST_F(ClothesListTest, APublishedListLeavesOutHiddenItemsThePlayerDoesNotOwnAndBordersTheFirstShopRow)
{
    services.sales->discounts[{SaleType::Clothes, 4}] = std::make_shared<DiscountInfo>(
        DiscountInfo{50, Platform::DateTimeOffset(services.timeSync->now + Platform::TimeSpan::FromSeconds(600))});
    Publish({Add(1, 31, true), Add(2, 32, true, true), Add(3, 33), Add(4, 34, false, true), Add(5, 35)}, 2);

    EXPECT_EQ(ShownIds(), (std::vector<int>{1, 2, 3, 5})) << "an owned hidden item stays, a discounted unowned one goes";
    EXPECT_EQ(list->CachedOwnedIndex(), 2);
    for (int id : {1, 2, 3, 5})
    {
        ASSERT_NE(CardOf(id), nullptr) << id;
        EXPECT_EQ(Active(CardOf(id)->borderLine), id == 3) << id;
    }

    // A rebuild under way keeps the rows; a category whose items are all owned borders no row.
    items->Publish(nullptr, 0);
    // Gives the list time to react to the null; without the wait the check below could pass before
    // any row had a chance to go.
    Step(100);
    EXPECT_EQ(ShownIds(), (std::vector<int>{1, 2, 3, 5}));
    Publish({Add(1, 31, true), Add(2, 32, true)}, 2);
    EXPECT_EQ(list->CachedOwnedIndex(), 2);
    for (int id : {1, 2})
        EXPECT_FALSE(Active(CardOf(id)->borderLine)) << id;
}

// A list over two cards and a half tall, whose scroller is pivoted at its centre: the rows that
// its viewport meets show their cards in their places, from the first row on whenever a category's
// list opens, and as the list scrolls.
TEST_F(ClothesListTest, TheCardsShownAreTheRowsTheViewportMeetsFromTheFirstRowOn)
{
    static_cast<RectTransform&>(*list->GetGameObject().GetTransform().Parent()).SetSizeDelta({1125.0f, 2600.0f});
    Step();
    auto publish = [&](int count)
    {
        std::vector<std::shared_ptr<const Clothes>> shown;
        for (int id = 1; id <= count; ++id)
            shown.push_back(Add(id, 30 + id));
        Publish(shown, 0);
    };
    const auto& viewport = static_cast<const RectTransform&>(list->theList->GetGameObject().GetTransform());
    const RectTransform& content = *viewport.GetGameObject().GetComponent<ScrollRect>()->Content();
    const float pitch = ClothesListTemplates::CardScale * 600.0f + list->theList->RowPadding;
    // Checks the cards of the rows the viewport meets; the first of these rows.
    auto rowsInView = [&](int count) -> int
    {
        // The corners run clockwise from the bottom left, so index 1 gives the top edge and index
        // 0 the bottom edge.
        const auto view = viewport.GetWorldCorners();
        // World units per local unit: a viewport 2600 high that measures 1300 in the world gives
        // 0.5. Pitch and card height are multiplied by it before they are compared with world
        // corners.
        const float scale = (view[1].y - view[0].y) / viewport.Rect().height;
        const float contentTop = content.GetWorldCorners()[1].y;
        int met = 0;
        int first = -1;
        for (int row = 0; row < count; ++row)
        {
            SCOPED_TRACE(row);
            const float top = contentTop - pitch * scale * static_cast<float>(row);
            // A row is skipped when its card ends at or above the view's top, or starts at or
            // below its bottom. Touching an edge does not count, nor does the gap under a card.
            if (top - ClothesListTemplates::CardScale * 600.0f * scale >= view[1].y || top <= view[0].y)
                continue;
            if (met++ == 0)
                first = row;
            ClothesItemView* card = CardOf(row + 1);
            if (card == nullptr || !card->Model())
            {
                // A fatal assertion returns without a value, which a lambda returning int does not
                // allow, so the failure is recorded and the loop goes on.
                ADD_FAILURE() << "no card shows the row";
                continue;
            }
            EXPECT_TRUE(card->GetGameObject().ActiveInHierarchy());
            EXPECT_EQ(card->Model()->Id, row + 1);
            const auto& rect = static_cast<const RectTransform&>(card->GetGameObject().GetTransform());
            EXPECT_NEAR(rect.GetWorldCorners()[1].y, top, 1.0f);
        }
        EXPECT_GE(met, 5) << "the viewport meets five rows or more";
        return first;
    };

    publish(20);
    EXPECT_EQ(rowsInView(20), 0);
    // 1 is the top of the content and 0 the bottom. If five of the 20 rows fit, the scroll range
    // is 15 rows and half of it 7.5, so row 7 is the first one met.
    list->theList->SetVerticalNormalizedPosition(0.5f);
    Step();
    EXPECT_GE(rowsInView(20), 6) << "scrolled halfway";
    // Published while the list is still scrolled halfway: it has to open on row 0 again, not keep
    // the old position.
    publish(12);
    EXPECT_EQ(rowsInView(12), 0);
}

TEST_F(ClothesListTest, TheMyItemsFacetOpensTheListOnItsFirstRowButAFilterChangeUsesTheOwnedCount)
{
    // Set before the filter change, which reads it at once: the index is checked below without a
    // Publish or a Step between.
    items->ownedCount = 2;
    filters->SetFounded({RelationType::MyItems, RelationType::Brand}, {3, 1}, Category);
    EXPECT_EQ(items->calls.Of("UpdateFilteredItems"), std::vector<std::string>{"UpdateFilteredItems([3, 1])"});
    EXPECT_TRUE(list->FilterByMyItems());
    EXPECT_EQ(list->CachedOwnedIndex(), 2) << "after a filter change: the owned count, facet or not";

    // A list of a category change while the facet stays selected: its first row is the border.
    Publish({Add(1, 31, true), Add(2, 32, true), Add(3, 33)}, 2);
    // Item 1 is owned, yet its card has the border: with the facet selected the index is 0,
    // although the owned count published is 2.
    EXPECT_EQ(list->CachedOwnedIndex(), 0);
    EXPECT_TRUE(Active(CardOf(1)->borderLine));

    // Changes made while the list is disabled wait for the next change after it is enabled.
    list->GetGameObject().SetActive(false);
    filters->Clear();
    EXPECT_EQ(items->calls.Count("UpdateFilteredItems"), 1);
    list->GetGameObject().SetActive(true);
    filters->Clear();
    // Two and not three: enabling the list does not replay the change it missed, and the second
    // call comes from this Clear.
    EXPECT_EQ(items->calls.Count("UpdateFilteredItems"), 2);
    EXPECT_FALSE(list->FilterByMyItems());
}

// What a tap shows, by the card's state before it.
TEST_F(ClothesListTest, ATapShowsTheCardWornWithItsButtonOrTakesItOff)
{
    struct Case
    {
        const char* name;
        bool owned, dirty, wornBefore, discounted;
        // After the tap.
        bool worn, spinner, tappable;
        float width;
        const char* shopItem;
        int price;
        bool renewMark, unwornMark, countdown;
    };
    // A card that ends up worn has the expanded button; one taken off has the compact button if
    // owned, and width 0 if not. The discount's 40 is a price, not a percentage: it replaces 100
    // for the unowned item, while the dirty one still costs 100 to renew under the same sale.
    const Case cases[] = {
        {"owned and clean", true, false, false, false, true, true, false, BuyItemButtonView::ExpandedSize, "ClothesShopItem", 100, false, false, false},
        {"not owned, on sale", false, false, false, true, true, true, true, BuyItemButtonView::ExpandedSize, "ClothesShopItem", 40, false, false, false},
        {"dirty, on sale", true, true, false, true, true, true, true, BuyItemButtonView::ExpandedSize, "RenewClothesShopItem", 100, true, false, false},
        {"worn, owned", true, false, true, false, false, false, false, BuyItemButtonView::CompactSize, "ClothesShopItem", 100, false, false, false},
        {"worn, not owned", false, false, true, false, false, false, false, 0.0f, "ClothesShopItem", 100, false, false, false},
        {"worn, dirty", true, true, true, false, false, false, false, BuyItemButtonView::CompactSize, "RenewClothesShopItem", 100, false, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases share one fixture and the id 1, and Add does not withdraw ownership, so what
        // the case before left behind is cleared by hand.
        clothes->owned.clear();
        clothes->dirty.clear();
        services.sales->discounts.clear();
        auto item = Add(1, 31, c.owned);
        if (c.dirty)
            clothes->dirty.insert(1);
        if (c.discounted)
            services.sales->discounts[{SaleType::Clothes, 1}] = std::make_shared<DiscountInfo>(
                DiscountInfo{40, Platform::DateTimeOffset(services.timeSync->now + Platform::TimeSpan::FromSeconds(600))});
        dressUp->look = std::make_shared<Network::Data::Look>();
        if (c.wornBefore)
            dressUp->look->Add(item);
        Publish({item}, c.owned ? 1 : 0);
        ClothesItemView* card = CardOf(1);
        ASSERT_NE(card, nullptr);
        if (c.discounted && !c.owned)
            EXPECT_TRUE(Active(Ref<GameObject>(card->saleTimer->GetGameObject()))) << "the countdown runs while not worn";

        TapCard(1);
        EXPECT_EQ(dressUp->IsWearingNow(*item), c.worn);
        EXPECT_EQ(Active(card->line), c.worn);
        // Checked before the look has loaded: putting the item on starts the spinner, taking it
        // off does not.
        EXPECT_EQ(card->loader->GetGameObject().ActiveSelf(), c.spinner);
        dressUp->InvokeLookLoadCompletion(true);
        Step(500); // past the button's width tween
        EXPECT_FALSE(card->IsWaitingForLook());
        EXPECT_EQ(card->buyButton->IsInteractable(), c.tappable);
        EXPECT_NEAR(card->buyButton->rect->SizeDelta().x, c.width, 0.01f);
        ASSERT_NE(card->buyButton->ShopItem(), nullptr);
        EXPECT_EQ(card->buyButton->ShopItem()->TypeName(), c.shopItem);
        EXPECT_EQ(card->buyButton->ShopItem()->Value(), c.price);
        EXPECT_EQ(Active(card->renew), c.renewMark);
        EXPECT_EQ(Active(card->unworn), c.unwornMark);
        EXPECT_EQ(Active(Ref<GameObject>(card->saleTimer->GetGameObject())), c.countdown);
        EXPECT_TRUE(card->itemCostView->GetGameObject().ActiveSelf()) << "every clothes card shows its price";
    }
}

TEST_F(ClothesListTest, ACardDrawsTheBrandTheNewMarkAndThePartnerButtonOutsideTheTutorial)
{
    Drapo::Shared::Models::Dressup::Bidirectional::BrandModel brand;
    brand.Id = 3;
    brand.Name = std::string("<b>Maison</b>");
    DressUpFakes::FakeCatalogue::Put(catalogue->brands, brand);
    auto item = std::make_shared<Clothes>(*Add(10, 31));
    item->IsNew = true;
    item->HasLink = true;
    auto plain = Add(14, 32); // brand 0: not in the catalogue
    Publish({item, plain}, 0);

    EXPECT_EQ(CardOf(10)->brandName->Text(), Platform::Engine::RichText::Escape("<b>Maison</b>"));
    EXPECT_EQ(CardOf(14)->brandName->Text(), "");
    EXPECT_TRUE(Active(CardOf(10)->newLabel));
    EXPECT_FALSE(Active(CardOf(14)->newLabel));
    EXPECT_TRUE(Active(CardOf(10)->partnerButtonView));
    EXPECT_FALSE(Active(CardOf(14)->partnerButtonView));

    // The card picks the flag up when it is redrawn, so the item is updated before the button is
    // checked again.
    tutorial->available = true;
    list->UpdateItem(10);
    EXPECT_FALSE(Active(CardOf(10)->partnerButtonView));
}

// Publishing the same item three times binds its card repeatedly. If each binding added a handler
// and kept the old ones, one tap would reach Wear three times instead of once.
TEST_F(ClothesListTest, ARecycledCardCarriesOneTapHandler)
{
    auto item = Add(1, 31);
    for (int i = 0; i < 3; ++i)
        Publish({item, Add(2, 32)}, 0);
    TapCard(1);
    EXPECT_EQ(dressUp->calls.Count("Wear"), 1);
}

} // namespace
