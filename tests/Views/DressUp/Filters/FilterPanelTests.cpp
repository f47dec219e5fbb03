// The filter panel's buttons and counters on stepped frames, and the option rows' colour swatches.

#include "FiltersViewTestSupport.h"

#include <gmock/gmock.h>

namespace ViewTests
{
namespace
{

using namespace Drapo::PresentationLayer::Views::DressUp::Filters;

// Works on a bare panel with no filter view or container behind it, so a test plays the view's
// part and feeds the counters itself. Actions are kept as integers in the order they arrive: 0
// comes from Close, 1 from Clear, 2 from Show and 3 from Back.
class FilterPanelTest : public ViewTest
{
protected:
    FilterPanelTest() : panel(FilterTemplates::BuildPanel(Root()))
    {
        // The panel has to be active before a test taps anything: on an inactive panel a tap on
        // Back reports no action.
        panel.GetGameObject().SetActive(true);
        // The handler holds this and writes to invoked, so the destructor disposes it in its body,
        // while that vector still exists.
        actions = panel.PanelActionInvoked().Subscribe([this](FilterPanelActionType action) {
            invoked.push_back(static_cast<int>(action));
        });
    }
    ~FilterPanelTest() override { actions.Dispose(); }

    bool Shown(const FilterPanelButton& button) const { return button.Root.Get()->ActiveSelf(); }
    // Reads the moving part of a button. Whether the button is active is a matter of its Root, so
    // a test can check place and visibility apart.
    float Y(const FilterPanelButton& button) const { return button.AnimateTransform.Get()->AnchoredPosition().y; }
    const Label& Count() const { return *panel.countSelectedFilters.Get(); }

    FilterPanel& panel;
    Platform::Disposable actions;
    std::vector<int> invoked;
};

// Walks the panel from nothing selected to one selected and back. 40 frames of 16 ms make 640 ms,
// enough to outlast the half-second move.
TEST_F(FilterPanelTest, OffersCloseUntilSomethingIsSelectedThenClearAndShowAfterTheirMove)
{
    panel.UpdateCounters(0, 0);
    loop.Frames(40, 16);
    EXPECT_TRUE(Shown(panel.close));
    EXPECT_FALSE(Shown(panel.clear));
    EXPECT_FALSE(Shown(panel.show));
    EXPECT_FALSE(Count().GetGameObject().ActiveSelf());
    panel.close.Button.Get()->OnClick().Invoke();
    EXPECT_THAT(invoked, testing::ElementsAre(0));

    // The arguments are the selected count and the number of items found. Texts and visibility
    // change within this call; what takes time is the buttons' movement, which the frames below
    // step through.
    panel.UpdateCounters(1, 12);
    EXPECT_TRUE(Count().GetGameObject().ActiveSelf());
    EXPECT_EQ(Count().Text(), "1");
    EXPECT_EQ(panel.show.Text.Get()->Text(), "12");
    EXPECT_TRUE(Shown(panel.show));
    EXPECT_FALSE(Shown(panel.close));
    // Not listened to while moving.
    panel.show.Button.Get()->OnClick().Invoke();
    // The tap on Show during the move is dropped, not kept for later: a delayed one would put an
    // extra 2 into the list checked further down.
    EXPECT_EQ(invoked.size(), 1u);
    loop.Frames(20, 16); // 0.32 s
    EXPECT_TRUE(panel.Animating());
    EXPECT_LT(Y(panel.show), FilterTemplates::ShownButtonY);
    loop.Frames(20, 16); // past 0.5 s
    EXPECT_FALSE(panel.Animating());
    EXPECT_FLOAT_EQ(Y(panel.show), FilterTemplates::ShownButtonY);
    EXPECT_FLOAT_EQ(Y(panel.clear), FilterTemplates::ShownButtonY);
    panel.show.Button.Get()->OnClick().Invoke();
    panel.clear.Button.Get()->OnClick().Invoke();
    panel.back.Button.Get()->OnClick().Invoke();
    EXPECT_THAT(invoked, testing::ElementsAre(0, 2, 1, 3));

    // Twelve items are still found, yet Close returns: the selected count alone decides which
    // buttons are offered.
    panel.UpdateCounters(0, 12);
    loop.Frames(40, 16);
    EXPECT_TRUE(Shown(panel.close));
    EXPECT_FALSE(Shown(panel.show));
    EXPECT_FALSE(Shown(panel.clear));
    EXPECT_FALSE(Count().GetGameObject().ActiveSelf());
    // Show ends at its hidden position as well as being inactive, so the next selection has a
    // place to move it up from.
    EXPECT_FLOAT_EQ(Y(panel.show), FilterTemplates::HiddenButtonY);
}

// ActiveState is the state the running or last finished move leads to, not the latest request. A
// request made during a move waits, and a later one replaces it.
TEST_F(FilterPanelTest, UpdatesDuringAMoveAreAppliedWhenItEndsAndTheLastOneWins)
{
    panel.UpdateCounters(0, 0);
    loop.Frames(40, 16);
    ASSERT_EQ(panel.ActiveState(), FilterPanel::ButtonsState::Unselected);

    // Back to the active state before the move ends: nothing more moves.
    panel.UpdateCounters(2, 5);
    // 80 ms into the move towards Selected. The request for Unselected on the next line is
    // replaced by the one after it before the move ends, so no move back is made.
    loop.Frames(5, 16);
    panel.UpdateCounters(0, 0);
    panel.UpdateCounters(1, 3);
    loop.Frames(40, 16);
    EXPECT_EQ(panel.ActiveState(), FilterPanel::ButtonsState::Selected);
    EXPECT_FALSE(panel.Animating());
    EXPECT_TRUE(Shown(panel.show));
    EXPECT_FLOAT_EQ(Y(panel.show), FilterTemplates::ShownButtonY);

    // A change requested during the move follows once it ends.
    panel.UpdateCounters(0, 0);
    loop.Frames(5, 16);
    panel.UpdateCounters(4, 4);
    // 15 frames, or 240 ms, into the move towards Unselected: the waiting request for Selected has
    // not touched the state yet.
    loop.Frames(10, 16);
    EXPECT_EQ(panel.ActiveState(), FilterPanel::ButtonsState::Unselected); // the first move goes on
    // 35 frames make 560 ms, so the first move is over and the second has just begun: the state
    // has already switched while the buttons still travel.
    loop.Frames(20, 16);
    EXPECT_EQ(panel.ActiveState(), FilterPanel::ButtonsState::Selected);
    EXPECT_TRUE(panel.Animating());
    loop.Frames(40, 16);
    EXPECT_FALSE(panel.Animating());
    EXPECT_TRUE(Shown(panel.show));
    EXPECT_TRUE(Shown(panel.clear));
    EXPECT_FALSE(Shown(panel.close));
}

// The fixture's own activation came before this subscription, so the list holds just the two
// changes made here. The tap on Back is tried in both states and counts once.
TEST_F(FilterPanelTest, VisibilityAndBackFollowTheActivePanel)
{
    std::vector<bool> visibility;
    auto handle = panel.VisibilityChanged().Subscribe([&](bool visible) { visibility.push_back(visible); });
    panel.GetGameObject().SetActive(false);
    panel.back.Button.Get()->OnClick().Invoke();
    EXPECT_TRUE(invoked.empty());
    panel.GetGameObject().SetActive(true);
    panel.back.Button.Get()->OnClick().Invoke();
    EXPECT_THAT(invoked, testing::ElementsAre(3));
    EXPECT_THAT(visibility, testing::ElementsAre(false, true));
    // The handler writes into a local vector, and the panel outlives the test body, so the
    // subscription ends before the vector goes.
    handle.Dispose();
}

// Option rows come from the pool and need its templates and services, hence this fixture and not
// the bare panel one.
class SwatchTest : public FiltersViewTest
{
};

// A code is split at semicolons. One readable part colours the single block, several parts use the
// multi block, and a code with no readable part shows neither. In "00FF00;nope;0000FF" the first
// image turns green, "nope" costs a warning and leaves the second image white, and the third part
// is passed over without a warning.
TEST_F(SwatchTest, ColoursTheSingleOrTheMultiBlockFromTheCodes)
{
    struct Case
    {
        const char* code;
        bool single;
        bool multi;
        Color first;
        Color second;
        int warnings;
    };
    const Color white = Color::White();
    const std::vector<Case> cases = {
        {"FF0000", true, false, {1, 0, 0, 1}, white, 0},
        {"00FF00;0000ff", false, true, {0, 1, 0, 1}, {0, 0, 1, 1}, 0},
        {"00FF00;nope;0000FF", false, true, {0, 1, 0, 1}, white, 1}, // the third part has no image
        {"nope;again", false, false, white, white, 2},
        {"red", false, false, white, white, 1},
        {"", false, false, white, white, 0},
    };
    auto& pool = pools->GetPool();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        auto& option = pool.Get<FilterDropdownOption>(&Root());
        // Warnings add up over the cases, so each case counts from its own starting point.
        const int before = CountLogged("is not a colour");
        int taps = 0;
        option.Initialize(7, {"Colour", false}, false, c.code, [&](bool, int) { ++taps; });
        EXPECT_EQ(option.singleBlock.Block.Get()->ActiveSelf(), c.single);
        EXPECT_EQ(option.multiBlock.Block.Get()->ActiveSelf(), c.multi);
        if (c.single)
        {
            EXPECT_EQ(option.singleBlock.Images[0].Get()->Color(), c.first);
        }
        if (c.multi)
        {
            EXPECT_EQ(option.multiBlock.Images[0].Get()->Color(), c.first);
            EXPECT_EQ(option.multiBlock.Images[1].Get()->Color(), c.second);
        }
        EXPECT_EQ(CountLogged("is not a colour") - before, c.warnings);
        EXPECT_EQ(taps, 0);
        pool.Release(option);
        // Images keep their colour between uses of a row: a fresh row for each case keeps them apart.
        pool.ClearAll<FilterDropdownOption>();
    }
}

// The flag beside the name tells a term from plain text: the stub has no text for this term, so
// the translated name reads in brackets. Changes made by code recolour the toggle but leave the
// callback silent.
TEST_F(SwatchTest, ATermIsTranslatedAndTheToggleIsRecolouredWithoutReportingCodeChanges)
{
    auto& option = pools->GetPool().Get<FilterDropdownOption>(&Root());
    std::vector<std::pair<bool, int>> taps;
    option.Initialize(1, {"UI/Filter_Worn", true}, true, "", [&](bool isOn, int id) { taps.emplace_back(isOn, id); });
    EXPECT_EQ(option.categoryName.Get()->Text(), "[UI/Filter_Worn]");
    EXPECT_TRUE(option.toggle.Get()->IsOn());
    EXPECT_EQ(option.toggleImage.Get()->Color(), option.toggleSelectedColor);
    option.ChangeSelectStateWithoutNotify(false);
    EXPECT_EQ(option.toggleImage.Get()->Color(), option.toggleUnselectedColor);
    EXPECT_TRUE(taps.empty());
    // Setting the value silently and then raising the event by hand stands for one tap by the
    // player, so exactly one report is expected.
    option.toggle.Get()->SetIsOnWithoutNotify(true);
    option.toggle.Get()->OnValueChanged().Invoke(true);
    EXPECT_THAT(taps, testing::ElementsAre(std::make_pair(true, 1)));
    EXPECT_EQ(option.toggleImage.Get()->Color(), option.toggleSelectedColor);
}

} // namespace
} // namespace ViewTests
