// The submit checker: the ring follows the look's progress (submittable only at exactly 1), the
// become-submittable flash runs once per change, the tutorial's waves, what a tap decides, and the
// hint popups that explain a refusal.

#include "DressUp/TopBar/TopBarTestSupport.h"
#include "Platform/Engine/RichText.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Views/DressUp/TopBar/TopBarTemplates.h"

#include <gtest/gtest.h>
#include <map>

namespace
{

using namespace Platform::Engine;
using Drapo::ApplicationLayer::DressUpServices::Hints::HintMessage;
using Drapo::ApplicationLayer::DressUpServices::Hints::HintType;
using Drapo::DressUp::Views::HintView;
using Drapo::DressUp::Views::TopBar::CheckerView;
using Drapo::PresentationLayer::Views::Common::Views::SubmitButtonView;
using Drapo::PresentationLayer::Views::DressUp::Views::TopBar::TopBarTemplates;

// Fixture for the checker. Tests set the progress, let the checker evaluate a look through
// MakeChecker() or Drawn(), and read the hints it raised from `shown`.
class CheckerTest : public DressUpTests::TopBarTest
{
protected:
    CheckerTest()
    {
        // The lambda reads the member each time it is called, so changing `progress` has no effect
        // on the checker until something makes it evaluate again.
        top.dressCode->onProgress = [this](const Network::Data::Look&, auto, int) { return progress; };
        hintsShown = top.hints->HintShowed().Subscribe([this](const HintMessage& message) { shown.push_back(message); });
    }
    // The hint service belongs to the base fixture and outlives `shown`, so the subscription that
    // writes to `shown` must end first.
    ~CheckerTest() override { hintsShown.Dispose(); }

    // The step lets the checker start, and starting already evaluates the current look. Set
    // `progress` and the fakes' answers before calling this.
    CheckerView& MakeChecker()
    {
        auto& checker = Make(TopBarTemplates::Checker());
        Step();
        return checker;
    }
    // The model finished drawing a look at the current progress.
    void Drawn()
    {
        dressUp->lookImagesUpdated.OnNext(dressUp->look);
    }
    // Compares with a small tolerance, as colours that come out of a tween may be off by a
    // rounding error.
    static void ExpectColor(Color actual, Color expected)
    {
        EXPECT_NEAR(actual.r, expected.r, 1e-3f);
        EXPECT_NEAR(actual.g, expected.g, 1e-3f);
        EXPECT_NEAR(actual.b, expected.b, 1e-3f);
        EXPECT_NEAR(actual.a, expected.a, 1e-3f);
    }
    // Reads the width alone and lets it stand for the size of the ring.
    static float RingSize(CheckerView& checker) { return checker.radial->GetRectTransform().SizeDelta().x; }

    float progress = 0.0f;
    std::vector<HintMessage> shown;
    Platform::Disposable hintsShown;
};

// Checks the starting value first and then one checker through rising and falling progress, so
// that losing submittability is covered too.
TEST_F(CheckerTest, TheRingFollowsTheProgressAndOnlyExactlyOneIsSubmittable)
{
    progress = 0.25f;
    auto& checker = MakeChecker();
    // 30 frames of 10 ms, 0.3 s in all, give the ring time to reach its new fill before it is
    // compared.
    loop.Frames(30, 10);
    EXPECT_FLOAT_EQ(checker.radial->FillAmount(), 0.25f) << "evaluated when it starts";

    struct Case
    {
        float progress;
        bool submittable;
    };
    // 0.9999 guards against a check with tolerance or rounding: the ring looks full, but the look
    // must still be refused. The final 0 comes right after 1 and so tests the way back.
    for (const Case& c : {Case{0.5f, false}, Case{0.9999f, false}, Case{1.0f, true}, Case{0.0f, false}})
    {
        SCOPED_TRACE(c.progress);
        // Cleared in each round, so the count below belongs to this progress value alone.
        tutorialEvents->calls.Clear();
        progress = c.progress;
        Drawn();
        loop.Frames(30, 10);
        EXPECT_FLOAT_EQ(checker.radial->FillAmount(), c.progress);
        EXPECT_EQ(checker.Presenter()->LookCanBeSubmitted(), c.submittable);
        EXPECT_EQ(checker.CachedCan(), c.submittable);
        EXPECT_EQ(tutorialEvents->calls.Of("TrackTutorialLookReadyOk").size(), c.submittable ? 1u : 0u);
    }
}

// Drives CanSubmit() directly and steps through the timeline, whose tweens start at 0.5 s and take
// 0.7 s.
TEST_F(CheckerTest, TheFlashRunsOncePerChangeAndTheWayBackUndoesIt)
{
    auto& checker = MakeChecker();
    const Color white = Color::White();
    // A new button asked for the state it already has: nothing moves.
    checker.CanSubmit(false);
    // The progress is 0, so the checker already counts as not submittable and the repeated false
    // must leave everything as it was.
    EXPECT_FALSE(checker.Flashing());
    EXPECT_FALSE(checker.fill->Enabled());
    EXPECT_FLOAT_EQ(RingSize(checker), SubmitButtonView::ProgressOutSize);

    checker.CanSubmit(true);
    EXPECT_TRUE(checker.Flashing());
    EXPECT_TRUE(checker.fill->Enabled());
    EXPECT_TRUE(checker.glow->Enabled());
    loop.Frames(40, 10); // 0.4 s: before the tweens' place on the timeline
    EXPECT_FLOAT_EQ(RingSize(checker), SubmitButtonView::ProgressOutSize);
    EXPECT_TRUE(vibration->calls.Of("NopeVibration").empty());
    // This repeat comes 0.4 s into the flash. Were it to restart the timeline, the flash would be
    // only 0.9 s in after the next 90 frames, short of its 1.2 s, and Flashing() would still be
    // true.
    checker.CanSubmit(true);
    loop.Frames(90, 10); // past 0.5 + 0.7 s
    EXPECT_FALSE(checker.Flashing());
    EXPECT_FLOAT_EQ(RingSize(checker), SubmitButtonView::ProgressInSize);
    EXPECT_FLOAT_EQ(checker.glow->GetRectTransform().SizeDelta().x, 800.0f);
    EXPECT_FALSE(checker.glow->Enabled()) << "the glow fades out and goes";
    EXPECT_FLOAT_EQ(checker.fill->Color().a, 1.0f);
    ExpectColor(checker.okText->Color(), checker.okButtonActiveColor);
    EXPECT_EQ(vibration->calls.Of("NopeVibration").size(), 1u) << "a second true starts no second flash";

    // Undoing has its own animation, so the ring, fill and text are compared only after 0.8 s.
    checker.CanSubmit(false);
    loop.Frames(80, 10);
    EXPECT_FLOAT_EQ(RingSize(checker), SubmitButtonView::ProgressOutSize);
    EXPECT_FLOAT_EQ(checker.fill->Color().a, 0.0f);
    EXPECT_FALSE(checker.fill->Enabled());
    ExpectColor(checker.okText->Color(), white);

    // A change back while the flash runs kills it: the ring ends at its out size.
    checker.CanSubmit(true);
    // At 0.6 s the tweens have been running for 0.1 s, so the change back catches the ring between
    // its two sizes.
    loop.Frames(60, 10);
    checker.CanSubmit(false);
    // No frame has run since the call, so the flash must be stopped at once and not at the next
    // update.
    EXPECT_FALSE(checker.Flashing());
    loop.Frames(80, 10);
    EXPECT_FLOAT_EQ(RingSize(checker), SubmitButtonView::ProgressOutSize);
    EXPECT_FALSE(checker.fill->Enabled());
}

// Runs the same progress steps with and without the tutorial: the waves need both the tutorial and
// a submittable look.
TEST_F(CheckerTest, TheTutorialsWavesFollowSubmittabilityOnlyInTheTutorial)
{
    for (bool inTutorial : {true, false})
    {
        SCOPED_TRACE(inTutorial);
        // Set before the checker is made, since the waves may have to show from its very start.
        tutorial->available = inTutorial;
        progress = 1.0f;
        auto& checker = MakeChecker();
        EXPECT_EQ(checker.frameZone->ActiveSelf(), inTutorial);
        progress = 0.5f;
        Drawn();
        EXPECT_FALSE(checker.frameZone->ActiveSelf());
        progress = 1.0f;
        Drawn();
        EXPECT_EQ(checker.frameZone->ActiveSelf(), inTutorial);
        // Destroyed at once, so that the first round's checker does not react to what the second
        // round sends.
        Object::DestroyImmediate(&checker.GetGameObject());
    }
}

// There are two triggers for an evaluation, a drawn look and a clothes change. The second has no
// look of its own and uses the last one drawn.
TEST_F(CheckerTest, AClothesChangeReevaluatesTheLastLookButNotBeforeTheFirst)
{
    // Without a look the evaluation at the start has nothing to work on, which leaves the call
    // count at 0.
    dressUp->look = nullptr;
    auto& checker = MakeChecker();
    notifier->ForceUpdateItem(5);
    EXPECT_TRUE(top.dressCode->calls.Of("Progress").empty()) << "no look evaluated yet";

    dressUp->look = std::make_shared<Network::Data::Look>();
    progress = 0.5f;
    Drawn();
    EXPECT_EQ(top.dressCode->calls.Of("Progress").size(), 1u);
    // Only the progress changes here, with no new drawing, so the second evaluation can come from
    // the clothes change alone.
    progress = 1.0f;
    notifier->ForceUpdateItem(5);
    EXPECT_EQ(top.dressCode->calls.Of("Progress").size(), 2u);
    EXPECT_TRUE(checker.CachedCan());

    // Both triggers are fired after the destruction; the count staying at 2 shows that both
    // subscriptions are gone.
    Object::DestroyImmediate(&checker.GetGameObject());
    notifier->ForceUpdateItem(5);
    Drawn();
    EXPECT_EQ(top.dressCode->calls.Of("Progress").size(), 2u) << "a destroyed checker listens no more";
}

// Each row sets the answers the tap depends on and names the expected outcome. `progress` stays 0
// throughout, yet the complete look is submitted, so the tap decides by these answers and not by
// the ring.
TEST_F(CheckerTest, ATapSubmitsACompleteLookOrExplainsWhyNot)
{
    const Requirement skirts = Condition(7, "Two skirts", 2, 12);
    struct Case
    {
        const char* name;
        bool unmet, shoes, topAndBottom, draft, glam, renewable, inTutorial, selectedChallenge;
        // For a submitted look the fields after this one are not looked at.
        const char* title; // null: submitted
        HintType type;
        ViewType view;
        int requirement;
    };
    // The rows with two faults fix the order of the checks: an unmet condition comes before
    // missing shoes, and an incomplete look, which a worn draft also counts as, comes before
    // missing glam. When glam alone is short, `renewable` picks between the two glam hints.
    const Case cases[] = {
        {"unmet condition, shoes missing too", true, false, false, false, true, false, false, true,
         "UI/WrongDressCodeTitle", HintType::DressUpIssue, ViewType::None, 7},
        {"complete, glam met", false, true, true, false, true, false, false, true, nullptr, {}, {}, 0},
        {"short of glam, renewable", false, true, true, false, false, true, false, true, "UI/NoGlamPointsTitle",
         HintType::NotEnoughGlamPoints, ViewType::Wearing, 0},
        {"short of glam", false, true, true, false, false, false, false, false, "UI/CannotGlamTitle",
         HintType::CannotGlamUp, ViewType::CategorySelect, 0},
        {"no shoes", false, false, true, false, true, false, false, true, "UI/IncompleteLookTitle",
         HintType::DressUpIssue, ViewType::CategorySelect, 0},
        {"no top and bottom", false, true, false, false, true, false, false, true, "UI/IncompleteLookTitle",
         HintType::DressUpIssue, ViewType::CategorySelect, 0},
        {"a draft worn, glam short", false, true, true, true, false, true, false, true, "UI/IncompleteLookTitle",
         HintType::DressUpIssue, ViewType::CategorySelect, 0},
        {"refused in the tutorial", false, false, false, false, true, false, true, true, "UI/IncompleteLookTitle",
         HintType::DressUpIssue, ViewType::CategorySelect, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto& dressCode = *top.dressCode;
        dressCode.incomplete = c.unmet ? std::optional<Requirement>(skirts) : std::nullopt;
        dressCode.hasShoes = c.shoes;
        dressCode.hasTopAndBottomOrDress = c.topAndBottom;
        dressCode.hasDraft = c.draft;
        top.glam->fulfilled = c.glam;
        top.glam->renewable = c.renewable;
        tutorial->available = c.inTutorial;
        // The fixture is shared by all rows, so the previous row's selection is dropped before
        // this row makes its own.
        selected->SetSelectedChallenge(nullptr);
        if (c.selectedChallenge)
            Select(12, "Gala");
        auto& checker = MakeChecker();
        // Cleared after the checker has started, so that neither its start nor the previous row
        // counts towards this tap.
        shown.clear();
        router->calls.Clear();
        dressUp->calls.Clear();
        vibration->calls.Clear();
        top.events->calls.Clear();
        tutorialEvents->calls.Clear();

        Tap(checker.checkLookButton->GetRectTransform());

        if (c.title == nullptr)
        {
            EXPECT_TRUE(shown.empty());
            EXPECT_EQ(router->calls.Of("GoToSubmitScreen").size(), 1u);
            EXPECT_EQ(dressUp->calls.Of("SaveCurrentLook").size(), 1u);
            EXPECT_EQ(vibration->calls.Of("LightTouch").size(), 1u);
            EXPECT_EQ(tutorialEvents->calls.Of("TrackTutorialLookClickOk").size(), 1u);
            EXPECT_TRUE(top.events->calls.All().empty()) << "an accepted tap reports nothing";
        }
        else
        {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].TitleLocalizedKey(), c.title);
            EXPECT_EQ(shown[0].GetHintType(), c.type);
            EXPECT_EQ(shown[0].ViewTypeOnOpen(), c.view);
            // 0 stands for a hint without a condition; only the first row expects a real id, 7.
            EXPECT_EQ(shown[0].RequirementModel() ? shown[0].RequirementModel()->RequirementId : 0, c.requirement);
            EXPECT_TRUE(router->calls.All().empty());
            EXPECT_TRUE(dressUp->calls.Of("SaveCurrentLook").empty());
            // A refusal is reported with the selected challenge's id, here 12, or with 0 when none
            // is selected. In the tutorial nothing is reported.
            const std::vector<std::string> reported =
                c.inTutorial ? std::vector<std::string>{}
                             : std::vector<std::string>{c.selectedChallenge ? "WrongDressCode(12)" : "WrongDressCode(0)"};
            EXPECT_EQ(top.events->calls.All(), reported);
        }
        Object::DestroyImmediate(&checker.GetGameObject());
    }
}

// Sets up four cards side by side on one hint service and sends hints of different types,
// following which popups open, what their dress-code button does and when the closing is
// announced.
TEST_F(CheckerTest, OnlyTheCardOfTheHintsTypeShowsItAndItsCloseTellsTheBus)
{
    RectTransform& place = ViewTests::MakeRect("HintPlace", Root(), {1125.0f, 1500.0f});
    std::map<HintType, HintView*> cards;
    for (HintType type : {HintType::DressUpIssue, HintType::NotEnoughGlamPoints, HintType::CannotGlamUp, HintType::GlamHint})
        cards[type] = &Instantiator(container).InstantiateTemplateForComponent(TopBarTemplates::Hint(type), &place);
    Step();
    int closed = 0;
    auto closes = top.hints->HintClosed().Subscribe([&](Platform::Unit) { ++closed; });
    const auto popupOf = [&](HintType type) -> GameObject& { return cards[type]->simpleMessage->GetGameObject(); };
    // Lists the open popups in the map's key order, that is by HintType value and not by the order
    // of opening.
    const auto openTypes = [&]
    {
        std::vector<HintType> open;
        for (auto& [type, card] : cards)
            if (popupOf(type).ActiveSelf())
                open.push_back(type);
        return open;
    };
    EXPECT_TRUE(openTypes().empty());

    // Creating the cards may already have touched the view, so the list is emptied to make the
    // later comparisons exact.
    dressUpView->changes.clear();
    top.hints->ShowHint(HintMessage("UI/WrongDressCodeTitle", "UI/WrongDressCodeMessage", HintType::DressUpIssue,
                                    ViewType::None, Condition(7, "<b>Two</b> skirts", 2, 12)));
    EXPECT_EQ(openTypes(), std::vector<HintType>{HintType::DressUpIssue});
    auto& popup = *cards[HintType::DressUpIssue]->simpleMessage;
    // The fake localization puts the key in brackets, which shows that the text was looked up and
    // not printed as it came.
    EXPECT_EQ(popup.titleLabel->Text(), "[UI/WrongDressCodeTitle]");
    EXPECT_EQ(popup.messageLabel->Text(), "[UI/WrongDressCodeMessage]");
    auto& dressCodeButton = *popup.dressCodeButton;
    EXPECT_TRUE(dressCodeButton.button->ActiveSelf());
    // The condition's text is escaped, so its tags appear as plain characters instead of making
    // the word bold.
    EXPECT_EQ(dressCodeButton.title->Text(), Platform::Engine::RichText::Escape("<b>Two</b> skirts"));
    EXPECT_TRUE(dressUpView->changes.empty()) << "None keeps the view";

    // Its dress-code button filters the list to the condition: the sticker part wins.
    dressCodeButton.Execute();
    // A second hint of the same type replaces the content of the open card. This condition has the
    // sticker flag set, so its 3 must go to the sticker list and not to the clothes list.
    top.hints->ShowHint(HintMessage("UI/WrongDressCodeTitle", "UI/WrongDressCodeMessage", HintType::DressUpIssue,
                                    ViewType::None, Condition(8, "A sticker", 1, 3, true)));
    dressCodeButton.Execute();
    EXPECT_EQ(items->calls.All(), std::vector<std::string>{"Fetch(12)"});
    EXPECT_EQ(top.stickers->calls.All(), std::vector<std::string>{"Fetch(3)"});
    EXPECT_EQ(dressUpView->switches,
              (std::vector<std::string>{"ChangeToClothesDressCode", "ChangeToStickersDressCode"}));

    // An incomplete look's hint: no condition, so no dress-code button; the view switches.
    top.hints->ShowHint(HintMessage("UI/IncompleteLookTitle", "UI/IncompleteLookMessage", HintType::DressUpIssue,
                                    ViewType::CategorySelect, std::nullopt));
    EXPECT_FALSE(dressCodeButton.button->ActiveSelf());
    EXPECT_EQ(popup.titleLabel->Text(), "[UI/IncompleteLookTitle]");
    // A single entry, because the two hints before this one had ViewType::None and left the view
    // alone.
    EXPECT_EQ(dressUpView->changes, std::vector<ViewType>{ViewType::CategorySelect});
    // Called directly, as the button is hidden and could not be tapped; the condition of the
    // earlier hint must not be used again.
    dressCodeButton.Execute();
    EXPECT_EQ(items->calls.All().size(), 1u) << "without a condition the button does nothing";

    top.hints->ShowHint(HintMessage("UI/GlamHintTitle", "UI/GlamHintLabel", HintType::GlamHint, ViewType::None, std::nullopt));
    // Cards do not close each other: the glam hint opens while the dress-up card is still showing.
    EXPECT_EQ(openTypes(), (std::vector<HintType>{HintType::DressUpIssue, HintType::GlamHint}));
    EXPECT_FALSE(cards[HintType::GlamHint]->simpleMessage->dressCodeButton) << "the glam card has no dress-code button";

    loop.Frames(50, 10);
    popup.close[0]->OnClick().Invoke();
    // The hint is cleared as soon as the close is pressed, while the popup stays active until it
    // has slid out. The bus hears of it only after that.
    EXPECT_FALSE(popup.Shown().has_value());
    EXPECT_TRUE(popupOf(HintType::DressUpIssue).ActiveSelf()) << "slides out first";
    EXPECT_EQ(closed, 0);
    loop.Frames(50, 10);
    EXPECT_EQ(openTypes(), std::vector<HintType>{HintType::GlamHint});
    // The card showed three hints in a row, but it was closed once, so one event is right.
    EXPECT_EQ(closed, 1);

    // A hint of a type no card shows opens nothing.
    top.hints->ShowHint(
        HintMessage("T", "M", static_cast<HintType>(9), ViewType::CategorySelect, std::nullopt));
    EXPECT_EQ(openTypes(), std::vector<HintType>{HintType::GlamHint});
    // The callback holds a reference to the local counter, and the hint service lives longer than
    // this function.
    closes.Dispose();
}

} // namespace
