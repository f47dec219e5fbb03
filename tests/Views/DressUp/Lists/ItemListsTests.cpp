// The bases of the dress-up lists: a new list's frames, the rows bound to their records, one
// item's redraw, the owned/shop header's jumps and highlight, and the animated scroll that never
// runs over more than eight rows.

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Support/ViewTestSupport.h"
#include "Views/DressUp/Lists/BaseItemsViewWithHeader.h"
#include "Views/DressUp/Lists/BaseRecyclingListView.h"

#include <gtest/gtest.h>
#include <cmath>

namespace
{

using namespace Platform::Engine;
using namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes;
using Drapo::DressUp::Views::BottomBar::AllOwnedHeader;
using Drapo::DressUp::Views::BottomBar::AllOwnedSelectorView;

// The smallest record a list can bind. Its Id is the key under which a card is stored and later
// redrawn.
struct Entry
{
    int Id = 0;
};

// A row that remembers what it was bound to and how often it redrew.
class RowCard final : public Behaviour
{
public:
    // Null until the row is first bound, so the record may be read only after Show.
    std::shared_ptr<const Entry> shown;
    int redraws = 0;
    void Show(std::shared_ptr<const Entry> entry) { shown = std::move(entry); }
    void UpdateView() { ++redraws; }
};

class TestList final : public BaseRecyclingListView<RowCard>
{
};

// Fills in the hooks of the header base with as little as possible, and counts how often a new
// list reaches its last step.
class TestItems final : public BaseItemsViewWithHeader<TestList, RowCard, Entry>
{
public:
    // Read through InitialCategory, so a test sets it before it shows a list.
    CategoryType initial = CategoryType::Owned;
    int finished = 0;

protected:
    CategoryType InitialCategory() const override { return initial; }
    // Files the card under its record's Id, which is how UpdateItem(100) finds the card of row 0.
    // It reads the card's record, so the row must have been bound before this runs.
    void PopulateItemInternal(RowCard& card, int) override { StoreItem(card.shown->Id, card); }
    void ShowItemsInternal(const Models& models) override
    {
        // Counted before the base does its part, so the number tells when the final step is
        // reached, whatever the base then does.
        ++finished;
        BaseItemsViewWithHeader::ShowItemsInternal(models);
    }
};

TypedTemplate<RowCard> RowTemplate()
{
    return TypedTemplate<RowCard>(Template::WithTransform<RectTransform>(
        "Row",
        [](GameObject& root)
        {
            // The cast holds because the template is created with a RectTransform as its
            // transform.
            auto& rect = static_cast<RectTransform&>(root.GetTransform());
            rect.SetAnchorMin({0.0f, 1.0f});
            rect.SetAnchorMax({0.0f, 1.0f});
            rect.SetPivot({0.0f, 1.0f});
            rect.SetSizeDelta({600.0f, 200.0f});
            root.AddComponent<RowCard>();
        }));
}

// A 600 x 1000 viewport over rows of 200, as the lists lay them out.
class ItemListsTest : public ViewTests::ViewTest
{
protected:
    // Builds the list by hand in the order its components need: scroll area, content, sample row,
    // list, items view. Everything is wired while the object is inactive, and one activation at
    // the end starts it whole.
    ItemListsTest()
    {
        RectTransform& rect = ViewTests::MakeRect("List", Root(), {600.0f, 1000.0f});
        // Inactive until the references are set, so no component wakes up with its content, prefab
        // or list still missing.
        rect.GetGameObject().SetActive(false);
        rect.SetPivot({0.5f, 1.0f});
        scroll = &rect.GetGameObject().AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        // Without inertia and with clamped movement, a position set by a test stays where it was
        // put, and no drift blurs the row that is read back.
        scroll->SetInertia(false);
        scroll->SetMovementType(ScrollRect::MovementType::Clamped);
        RectTransform& content = ViewTests::MakeRect("Content", rect, {0.0f, 0.0f});
        // The anchors stretch the content over the viewport's width and hang it from the top edge.
        content.SetAnchorMin({0.0f, 1.0f});
        content.SetAnchorMax({1.0f, 1.0f});
        content.SetPivot({0.5f, 1.0f});
        scroll->SetContent(&content);
        GameObject& prefab = GameObject::CreateWithTransform<RectTransform>("Prefab", &rect);
        auto& prefabRect = static_cast<RectTransform&>(prefab.GetTransform());
        prefabRect.SetPivot({0.0f, 1.0f});
        prefabRect.SetSizeDelta({600.0f, 200.0f});
        auto& sample = prefab.AddComponent<RowCard>();
        // The sample row is only a pattern for the list, so it stays hidden and is never taken for
        // a visible row.
        prefab.SetActive(false);
        list = &rect.GetGameObject().AddComponent<TestList>();
        list->ChildPrefab = Ref<RowCard>(sample);
        list->childTemplate = RowTemplate();
        list->Construct(container);
        items = &rect.GetGameObject().AddComponent<TestItems>();
        items->theList = Ref<TestList>(*list);
        rect.GetGameObject().SetActive(true);
        Step();
    }

    // Row n carries Id 100 + n, so an index mistaken for an Id, or the reverse, shows up in the
    // checks.
    static TestItems::Models Entries(int count)
    {
        auto entries = std::make_shared<std::vector<std::shared_ptr<const Entry>>>();
        for (int id = 0; id < count; ++id)
            entries->push_back(std::make_shared<Entry>(Entry{100 + id}));
        return entries;
    }
    // The row at the top, to the nearest row (a position read back is a float).
    int Row() const
    {
        // The part of the scroll range that one row takes. With 40 rows of 200 the content is 8000
        // high and 7000 of it scrolls, so a row is 1/35; at position 15/35 the top row is (1 -
        // 15/35) * 35 = 20. The list must be longer than its viewport, or the share is no usable
        // divisor.
        const float share = list->GetRowScrollPosition(0, 0.0f) - list->GetRowScrollPosition(1, 0.0f);
        return static_cast<int>(std::lround((1.0f - list->VerticalNormalizedPosition()) / share));
    }
    void Show(int count)
    {
        items->ShowItems(Entries(count));
        // Three frames are what a new list needs to finish: one until the refresh and two more.
        for (int i = 0; i < 3; ++i)
            Step();
    }

    Platform::DI::DiContainer container;
    ScrollRect* scroll = nullptr;
    TestList* list = nullptr;
    TestItems* items = nullptr;
};

TEST_F(ItemListsTest, ANewListRefreshesAfterAFrameAndFinishesTwoFramesLater)
{
    items->ShowItems(Entries(40));
    EXPECT_EQ(list->RowCount(), 40) << "at once";
    Step();
    EXPECT_EQ(items->finished, 0);
    Step();
    EXPECT_EQ(items->finished, 0);
    Step();
    EXPECT_EQ(items->finished, 1);
    // Each visible row shows its record, and the card of an item redraws on its own.
    auto* first = list->GetRowItem(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->shown->Id, 100);
    // Remembered because binding may already have redrawn the row; only the difference made by
    // UpdateItem counts.
    const int redraws = first->redraws;
    items->UpdateItem(100);
    EXPECT_EQ(first->redraws, redraws + 1);
    items->UpdateItem(999); // no card: nothing
    // Valid rows are 0 to 39, so 40 and -1 are the nearest indexes outside on either side.
    items->PopulateItem(*first, 40);
    items->PopulateItem(*first, -1);
    EXPECT_EQ(first->shown->Id, 100) << "rows outside the data are ignored";

    items->ShowItems(nullptr);
    for (int i = 0; i < 3; ++i)
        Step();
    EXPECT_EQ(list->RowCount(), 40) << "no list changes nothing";
    EXPECT_EQ(items->finished, 1);
}

TEST_F(ItemListsTest, AnAnimatedScrollJumpsFirstWhenTheRowIsMoreThanEightAway)
{
    Show(40);
    const struct
    {
        // The row on top right after the call, before any frame. From 0 to 20 the list jumps to
        // 12, eight rows short, and from 30 to 0 it jumps to 8. Three rows away, or exactly eight
        // as from 12 to 4, it starts from where it is.
        int from, to, firstAt;
    } cases[] = {{0, 20, 12}, {0, 3, 0}, {30, 0, 8}, {12, 4, 12}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        // Puts the starting row in place without animation, and the assertion after it makes sure
        // the case begins where it claims to.
        list->SetVerticalNormalizedPosition(list->GetRowScrollPosition(c.from, 0.0f));
        ASSERT_EQ(Row(), c.from);
        list->ScrollToRow(c.to, 0.5f);
        EXPECT_EQ(Row(), c.firstAt);
        Step(250);
        // Both steps together make 550 ms, just past the scroll's half second.
        Step(300);
        EXPECT_EQ(Row(), c.to);
    }
}

TEST_F(ItemListsTest, ANewListOpensOnItsSectionAndHeaderTapsAlternateInHalfASecond)
{
    items->initial = CategoryType::Available;
    items->ShowItems(Entries(40));
    // Row 15 is where the shop section begins. The index is given after the list is shown but
    // before the frames that finish it, so the opening jump can use it.
    items->SetOwnedIndex(15);
    for (int i = 0; i < 3; ++i)
        Step();
    Step(); // the jump's tween of no time
    EXPECT_EQ(Row(), 15) << "the shop's first item at the top";
    // The next category is the section a tap would go to, the opposite of the one just opened.
    EXPECT_EQ(items->NextCategory(), CategoryType::Owned);

    items->OnCategoryClick();
    Step(250);
    EXPECT_NE(Row(), 0) << "under way";
    Step(300);
    EXPECT_EQ(Row(), 0);
    EXPECT_EQ(items->NextCategory(), CategoryType::Available);
    items->OnCategoryClick();
    Step(550);
    EXPECT_EQ(Row(), 15);

    // Scrolling by hand leaves the next jump as it was.
    list->SetVerticalNormalizedPosition(1.0f);
    Step();
    // The last jump went to the shop, so this tap goes to the owned items although the list
    // already stands at their top. Had the hand scroll switched the target, the list would end on
    // row 15.
    items->OnCategoryClick();
    Step(550);
    EXPECT_EQ(Row(), 0);
}

TEST(ItemHeaderTest, TheOwnedHeaderIsHighlightedAboveTheShopsStart)
{
    Support::EngineLoop loop;
    auto& object = GameObject::CreateWithTransform<RectTransform>("Selector");
    // Kept inactive until both headers are assigned, so the selector starts with its references in
    // place.
    object.SetActive(false);
    auto& allImage = GameObject::CreateWithTransform<RectTransform>("All", &object.GetTransform()).AddComponent<Image>();
    auto& ownedImage = GameObject::CreateWithTransform<RectTransform>("Owned", &object.GetTransform()).AddComponent<Image>();
    auto& all = allImage.GetGameObject().AddComponent<AllOwnedHeader>();
    auto& owned = ownedImage.GetGameObject().AddComponent<AllOwnedHeader>();
    const Color on{1.0f, 0.0f, 0.5f, 1.0f};
    for (AllOwnedHeader* header : {&all, &owned})
    {
        header->activeColor = on;
        header->image = Ref<Image>(header == &all ? allImage : ownedImage);
    }
    EXPECT_EQ(all.disabledColor, (Color{0.0f, 0.0f, 0.0f, 1.0f})) << "opaque black unless set";
    auto& selector = object.AddComponent<AllOwnedSelectorView>();
    selector.allHeader = Ref<AllOwnedHeader>(all);
    selector.ownedHeader = Ref<AllOwnedHeader>(owned);
    object.SetActive(true);
    loop.Step();
    EXPECT_EQ(allImage.Color(), on) << "starts on the all header";
    EXPECT_EQ(ownedImage.Color(), owned.disabledColor);

    // The shop starts at position 0.6, where 1 is the top of the list and 0 its end.
    selector.SetUpModel(0.6f);
    const struct
    {
        // The owned header needs a position strictly above the start: 0.65 is owned, while 0.6
        // itself already belongs to the shop. The values 1.4 and -0.2 lie outside the normal range
        // and must still pick the nearer side.
        float position;
        bool owned;
    } scrolls[] = {{0.7f, true}, {0.65f, true}, {0.6f, false}, {0.3f, false}, {1.4f, true}, {-0.2f, false}};
    for (const auto& s : scrolls)
    {
        selector.OnScroll({0.0f, s.position});
        EXPECT_EQ(selector.OwnedHighlighted(), s.owned) << s.position;
        EXPECT_EQ(ownedImage.Color(), s.owned ? on : owned.disabledColor) << s.position;
        EXPECT_EQ(allImage.Color(), s.owned ? all.disabledColor : on) << s.position;
    }

    // A list shorter than its viewport: the owned header whatever the position.
    selector.SetUpModel(1.2f);
    // A plain comparison would choose the all header here, as 0.1 is not above 1.2; a start above
    // 1 overrides it.
    selector.OnScroll({0.0f, 0.1f});
    EXPECT_TRUE(selector.OwnedHighlighted());
}

} // namespace
