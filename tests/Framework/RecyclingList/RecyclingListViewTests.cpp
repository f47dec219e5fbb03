/*
 * Checks a scrolling list that shows many rows through a few reused row views: how many views it
 * makes, which rows it binds as the content moves, and how it works out heights and scroll
 * positions. The fixture wires a viewport, content and row template together; a test then adds the
 * bind callback and sets the row count, in that order, because rows can't be bound without a
 * callback. Scrolling sets the normalized position and runs an engine step. The call counter and
 * the row number kept in a view then tell what was rebound.
 */
#include "Framework/RecyclingList/RecyclingListView.h"
#include "Platform/Engine/Engine.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"

#include <gtest/gtest.h>
#include <map>

namespace
{

using namespace Platform::Engine;

class RowView final : public Behaviour
{
public:
    // A number no test uses as a row, so a view that was not bound can't pass for row 0 or the
    // spare row -1.
    int row = -100;
};

// A list whose rows are 600 × 200 with the pivot at their top-left corner.
class TestList final : public RecyclingList::RecyclingListView<RowView>
{
public:
    // Counts creations, which tells reused views from new ones.
    int made = 0;
    using RecyclingListView::UpdateContentHeight;

protected:
    RowView& InstantiateChildItem() override
    {
        ++made;
        GameObject& object = GameObject::CreateWithTransform<RectTransform>("Row" + std::to_string(made));
        auto& rect = static_cast<RectTransform&>(object.GetTransform());
        rect.SetAnchorMin({0.0f, 1.0f});
        rect.SetAnchorMax({0.0f, 1.0f});
        rect.SetPivot({0.0f, 1.0f});
        rect.SetSizeDelta({600.0f, 200.0f});
        return object.AddComponent<RowView>();
    }
};

// A 600 × 1000 viewport (pivot on its top edge, so the content's local y is 0 at the top) over a
// content hung from its top.
class RecyclingListTest : public Support::EngineLoopTest
{
protected:
    Support::LogCapture logs;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    TestList* list = nullptr;
    // MakeViewport sets content, scroll and list while this member is initialised. Those three
    // must stay declared above it, or their nullptr initialisers would run afterwards and wipe
    // them.
    RectTransform& viewport = MakeViewport();
    std::map<int, int> bindings; // row -> times bound
    int calls = 0;
    Platform::Rx::Disposable callback;

    RectTransform& MakeViewport()
    {
        GameObject& canvasObject = GameObject::CreateWithTransform<RectTransform>("Canvas");
        canvasObject.AddComponent<Canvas>();
        GameObject& object =
            GameObject::CreateWithTransform<RectTransform>("List", &canvasObject.GetTransform());
        // Kept inactive until the content and the prefab are set, so the list first becomes active
        // with all it needs.
        object.SetActive(false);
        auto& rect = static_cast<RectTransform&>(object.GetTransform());
        rect.SetSizeDelta({600.0f, 1000.0f});
        rect.SetPivot({0.5f, 1.0f});
        scroll = &object.AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetInertia(false);
        scroll->SetMovementType(ScrollRect::MovementType::Clamped);
        content = &static_cast<RectTransform&>(
            GameObject::CreateWithTransform<RectTransform>("Content", &rect).GetTransform());
        // Stretched across the viewport's width: a zero width delta means the full 600, while the
        // height is 0 until the list sets it.
        content->SetAnchorMin({0.0f, 1.0f});
        content->SetAnchorMax({1.0f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        content->SetSizeDelta({0.0f, 0.0f});
        scroll->SetContent(content);
        GameObject& prefab = GameObject::CreateWithTransform<RectTransform>("Prefab", &rect);
        auto& prefabRect = static_cast<RectTransform&>(prefab.GetTransform());
        prefabRect.SetPivot({0.0f, 1.0f});
        prefabRect.SetSizeDelta({600.0f, 200.0f});
        auto& sample = prefab.AddComponent<RowView>();
        prefab.SetActive(false);
        list = &object.AddComponent<TestList>();
        list->ChildPrefab = Ref<RowView>(sample);
        object.SetActive(true);
        return rect;
    }

    void Bind()
    {
        callback = list->ItemCallback().AddListener(
            [this](RowView& view, int row)
            {
                view.row = row;
                ++bindings[row];
                ++calls;
            });
    }
    ~RecyclingListTest() override { callback.Dispose(); }

    // Brings content y to the viewport's top. Normalized 1 is the top and 0 the bottom: 3000 of
    // content over 1000 hides 2000, so y = 1000 gives 0.5. The content must be taller than the
    // viewport, or the division has no sensible result. The step lets the list follow.
    void ScrollToContentY(float y)
    {
        const float hidden = content->Rect().height - viewport.Rect().height;
        scroll->SetVerticalNormalizedPosition(1.0f - y / hidden);
        Step();
    }
    int ActiveRows() const
    {
        int active = 0;
        for (const auto& item : list->ChildItems())
            active += item->GetGameObject().ActiveSelf() ? 1 : 0;
        return active;
    }
};

TEST_F(RecyclingListTest, ALongListKeepsAHandfulOfRowViewsAndRebindsOnlyTheRowsThatEnter)
{
    Bind();
    list->SetRowCount(1000);
    // The count fits half a row added before rounding: 1000 / 200 + 0.5 = 5.5 goes to 6, and the
    // two spare rows make 8.
    EXPECT_EQ(list->ChildCount(), 8) << "1000 / 200 rounded, plus a spare row above and below";
    EXPECT_EQ(list->made, 8);
    EXPECT_EQ(list->SourceDataRowStart(), -1);
    EXPECT_FALSE(list->ChildItems()[0]->GetGameObject().ActiveSelf()) << "row -1 stands for nothing";
    // The 8 views stand for rows -1 to 6, and the one for row -1 is hidden.
    EXPECT_EQ(ActiveRows(), 7);
    EXPECT_EQ(list->GetRowItem(6)->row, 6);
    EXPECT_EQ(list->GetRowItem(7), nullptr);
    EXPECT_FLOAT_EQ(list->GetRowItem(2)->GetTransform().LocalPosition().y, -400.0f);

    calls = 0;
    ScrollToContentY(200.0f);
    // The view of row -1 left the window and was reused for row 7; the start of the buffer moves
    // on by one and the other seven views keep their rows.
    EXPECT_EQ(calls, 1) << "one row scrolled, one rebind";
    EXPECT_EQ(list->ChildBufferStart(), 1);
    EXPECT_EQ(list->GetRowItem(7)->row, 7);

    calls = 0;
    ScrollToContentY(200.0f * 30);
    // The window jumps from rows 0 to 7 to rows 29 to 36, with none in common.
    EXPECT_EQ(calls, 8) << "a jump past every row view rebinds them all";
    EXPECT_EQ(list->SourceDataRowStart(), 29);
    EXPECT_EQ(list->made, 8);

    calls = 0;
    ScrollToContentY(200.0f * 27);
    // The window is now 26 to 33: rows 29 to 33 keep their views, and 26, 27 and 28 are bound.
    EXPECT_EQ(calls, 3) << "scrolled up three rows";
    EXPECT_EQ(list->GetRowItem(26)->row, 26);
}

TEST_F(RecyclingListTest, TheRowsBoundFollowTheScrollWhereverTheViewportIsPivoted)
{
    Bind();
    int count = 1000;
    // The viewport's top edge sits at local y 0, 500 and 1000 for these pivots. Taking 0 as the
    // top throughout would put the window 2.5 or 5 rows off.
    for (const float pivotY : {1.0f, 0.5f, 0.0f})
    {
        SCOPED_TRACE(pivotY);
        viewport.SetPivot({0.5f, pivotY});
        // The count grows each round, since setting an unchanged count does nothing.
        list->SetRowCount(count++);
        EXPECT_EQ(list->SourceDataRowStart(), -1);
        ASSERT_NE(list->GetRowItem(0), nullptr);
        EXPECT_EQ(list->GetRowItem(0)->row, 0) << "the top row is bound at the top";
        ScrollToContentY(200.0f * 30);
        EXPECT_EQ(list->SourceDataRowStart(), 29);
        ASSERT_NE(list->GetRowItem(30), nullptr);
        EXPECT_EQ(list->GetRowItem(30)->row, 30);
        ScrollToContentY(0.0f);
    }
}

TEST_F(RecyclingListTest, SettingTheCountJumpsToTheTopUnlessToldOtherwise)
{
    Bind();
    list->SetRowCount(100);
    ScrollToContentY(1000.0f);
    calls = 0;
    list->SetRowCount(100);
    EXPECT_EQ(calls, 0) << "the same count does nothing";
    list->SetRowCount(90);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
    EXPECT_EQ(list->SourceDataRowStart(), -1);

    list->ScrollTopOnRefresh(false);
    ScrollToContentY(1000.0f);
    list->SetRowCount(80);
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 1.0f);
    // The offset of 1000 is kept in content units: row 5 stays on top, so the window starts at 4.
    EXPECT_EQ(list->SourceDataRowStart(), 4);
}

TEST_F(RecyclingListTest, TheBottomPaddingShrinksWithTheItemsLeft)
{
    Bind();
    list->SetRowCount(10);
    const float ratio = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
    // With 1 to 4 items left the padding falls by 175 per item, from 700 to 175; from 5 up, and
    // for 0 or less, it is 150. The screen's height over its width scales it: a ratio of 2 would
    // turn 700 into 1400.
    const struct
    {
        int itemsLeft;
        float padding;
    } cases[] = {{1, 700}, {2, 525}, {3, 350}, {4, 175}, {5, 150}, {9, 150}, {0, 150}, {-3, 150}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.itemsLeft);
        list->ConfigurePadding(test.itemsLeft);
        list->UpdateContentHeight();
        EXPECT_NEAR(content->Rect().height, 2000.0f + test.padding * ratio, 1e-2f);
    }
}

TEST_F(RecyclingListTest, AGrowingViewportGrowsTheRowViewsAndAShortListCountsAsTheTop)
{
    Bind();
    list->SetRowCount(3);
    EXPECT_FLOAT_EQ(list->RawHeight(), 600.0f);
    EXPECT_EQ(list->GetRowScrollPosition(2, 0.0f), 1.0f) << "content within the viewport: the top";
    EXPECT_EQ(list->GetCurrentRowNumberOnScrollPosition(0.3f), 0);
    viewport.SetSizeDelta({600.0f, 1600.0f});
    list->Refresh();
    EXPECT_EQ(list->ChildCount(), 10) << "8.5 rounds to even 8, plus two";
    EXPECT_EQ(list->made, 10) << "the first 8 kept, 2 made";
    list->SetRowCount(0);
    EXPECT_FLOAT_EQ(list->RawHeight(), 0.0f) << "no row, no negative height from the padding";
    EXPECT_EQ(ActiveRows(), 0);
}

TEST_F(RecyclingListTest, WithoutACallbackNothingIsBoundAndEachRowSaysSo)
{
    // The window covers rows -1 to 6 and the list has rows 0 to 4, so five views look for the
    // callback, and they end up inactive too.
    list->SetRowCount(5);
    int lines = 0;
    for (const auto& line : logs.Lines())
        lines += line.text.find("RecyclingListView is missing an ItemCallback, cannot function") !=
                 std::string::npos;
    EXPECT_EQ(lines, 5) << "rows 0 to 4 of the 8 row views";
    EXPECT_EQ(ActiveRows(), 0);
}

TEST_F(RecyclingListTest, ARowHeightThatIsNotPositiveBuildsNothingAndLogsAnError)
{
    Bind();
    // The template's 200 and a padding of -200 make a row height of 0, by which the viewport can't
    // be divided into rows. It is set before the first count, which is what builds the views.
    list->RowPadding = -200.0f;
    list->SetRowCount(10);
    EXPECT_EQ(list->ChildCount(), 0);
    bool logged = false;
    for (const auto& line : logs.Lines())
        logged = logged ||
                 (line.type == Platform::LogType::Error && line.text.find("row height") != std::string::npos);
    EXPECT_TRUE(logged);
}

TEST_F(RecyclingListTest, RowScrollArithmeticUsesTheTemplateHeight)
{
    Bind();
    list->SetRowCount(15); // 3000 of content over 1000: h = 200 / 2000
    // Row 5 starts 5 · 0.1 below the top: 1 − 0.5 = 0.5. The second argument adds its share of a
    // row, which is 0.1 for 1.
    EXPECT_FLOAT_EQ(list->GetRowScrollPosition(5, 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(list->GetRowScrollPosition(5, 1.0f), 0.6f);
    // (1 − 0.45) / 0.1 = 5.5, cut down to row 5.
    EXPECT_EQ(list->GetCurrentRowNumberOnScrollPosition(0.45f), 5);
    list->ScrollToRow(5);
    Step();
    EXPECT_EQ(list->SourceDataRowStart(), 4);
    const RectTransform& rect = static_cast<const RectTransform&>(list->GetRowItem(6)->GetTransform());
    calls = 0;
    list->Refresh(rect);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(list->GetRowItem(6)->row, 6);
    list->Refresh(viewport);
    EXPECT_EQ(calls, 1) << "a rectangle of no row view";
    // Rows 5, 6 and 7 all lie in the window of 4 to 11, so three binds join the one before.
    list->Refresh(5, 3);
    EXPECT_EQ(calls, 4);
}

} // namespace
