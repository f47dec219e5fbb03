// The dress-code and glam indicators over the game's own dress code: the total button's "ready of
// total" and its toggle of the list, the list's rows and counters and their filter, the blinker,
// and the glam bar with its hint.

#include "DressUp/TopBar/TopBarTestSupport.h"
#include "Framework/Core/Extensions/DelegateExtensions.h"
#include "Platform/Engine/RichText.h"
#include "Platform/Engine/Tweens/Tweens.h"

#include <gtest/gtest.h>

namespace
{

using namespace Platform::Engine;
using Drapo::ApplicationLayer::DressUpServices::Hints::HintMessage;
using Drapo::ApplicationLayer::DressUpServices::Hints::HintType;
using Drapo::PresentationLayer::Views::DressUp::Views::DressCode::DressCodeTemplates;
using Drapo::PresentationLayer::Views::DressUp::Views::DressCode::Blinker::DressCodeAnimationView;
using Drapo::PresentationLayer::Views::DressUp::Views::GlamPoints::ProgressBarView;
using Clothes = Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel;

// Conditions and worn items meet through these ids: Wear gives an item the same CategoryId that
// Condition puts in its clothes filter.
constexpr int Skirts = 12;
constexpr int Hats = 13;

class IndicatorsTest : public DressUpTests::TopBarTest
{
protected:
    // True binds the game's own dress code service in place of the fake, so the counts below are
    // worked out from the look and not set by hand.
    IndicatorsTest() : TopBarTest(true)
    {
        // The first slot takes the items that count, the second the sum of the conditions'
        // expected counts.
        texts->texts["UI/DresscodeProgress"] = "{0} of {1}";
        // Expected counts of 2, 1 and 1. The last condition carries category 4 in both its clothes
        // filter and its sticker filter, which the tap test relies on.
        conditions = {Condition(1, "Two <i>skirts</i>", 2, Skirts), Condition(2, "A hat", 1, Hats),
                      Condition(3, "A sticker", 1, 4, true)};
    }

    // The challenge asks for `conditions`; they come into force.
    void SetUpChallenge()
    {
        auto challenge = std::make_shared<Drapo::Shared::Models::Rewards::Responses::ChallengeModel>();
        challenge->Id = 12;
        challenge->Requirements = conditions;
        selected->SetSelectedChallenge(challenge);
        // A test may call this twice, the second time with an empty list, and then expects no
        // condition to be left from the first call.
        dressCode->Clear();
        dressCode->AddNewChallengeConditions(conditions);
    }
    // A look of `skirts` skirts and `hats` hats, made current and announced.
    void Wear(int skirts, int hats, bool announce = true)
    {
        auto look = std::make_shared<Network::Data::Look>();
        // The ids run on across both categories, so no two items share an id or a subcategory:
        // Wear(2, 1) makes skirts 100 and 101 and hat 102.
        int id = 100;
        for (auto [category, count] : {std::pair{Skirts, skirts}, std::pair{Hats, hats}})
            for (int i = 0; i < count; ++i, ++id)
            {
                auto item = std::make_shared<Clothes>();
                item->Id = id;
                item->CategoryId = category;
                item->SubCategoryId = id;
                look->Add(item);
            }
        // The look becomes current before it is announced, so a listener that reads the service
        // instead of the message sees the same look.
        dressUp->look = look;
        // Without the announcement a view made afterwards has to read the current look itself when
        // it starts.
        if (announce)
            dressUp->lookModelsUpdated.OnNext(look);
    }

    std::vector<Requirement> conditions;
};

TEST_F(IndicatorsTest, TheTotalCountsWornItemsUpToEachConditionAndHidesWithoutOne)
{
    // Drops the sticker condition, which leaves 2 skirts + 1 hat = 3 as the total.
    conditions.pop_back();
    SetUpChallenge();
    Wear(3, 0, false);
    auto& total = Make(DressCodeTemplates::Total());
    Step();
    EXPECT_TRUE(total.GetGameObject().ActiveSelf());
    // Each condition adds at most its expected count: min(3, 2) + min(0, 1) = 2.
    EXPECT_EQ(total.text->Text(), "2 of 3") << "the third skirt does not count";
    Wear(3, 1);
    EXPECT_EQ(total.text->Text(), "3 of 3");
    texts->texts["UI/DresscodeProgress"] = "{0}/{1}";
    // A changed text alone is not announced; raising the language event is what makes the button
    // read the new format. The result is dropped, so the handler has to finish within this call
    // for the next check to hold.
    Framework::Core::Extensions::DelegateExtensions::InvokeAsync(texts->LanguageHasChanged()).Forget();
    EXPECT_EQ(total.text->Text(), "3/3");

    // No conditions: the button and its reminder go.
    conditions.clear();
    SetUpChallenge();
    RectTransform& reminder = ViewTests::MakeRect("Reminder", Root());
    auto& none = Make(DressCodeTemplates::Total());
    // Handed over before the Step in which the view starts, because it is hidden together with the
    // button.
    none.reminder = Ref<GameObject>(reminder.GetGameObject());
    Step();
    EXPECT_FALSE(none.GetGameObject().ActiveSelf());
    EXPECT_FALSE(reminder.GetGameObject().ActiveSelf());
}

TEST_F(IndicatorsTest, TheTotalButtonOpensTheListReportedAndClosesItUnreported)
{
    SetUpChallenge();
    auto& total = Make(DressCodeTemplates::Total());
    Step();
    // The toggle's starting point: three taps then lead to the list, back to the category
    // selection, and to the list again.
    dressUpView->viewType = ViewType::CategorySelect;
    total.openDressCode->OnClick().Invoke();
    total.openDressCode->OnClick().Invoke();
    // With no challenge selected the list still opens, and the report carries 0 in place of the
    // challenge's id.
    selected->SetSelectedChallenge(nullptr);
    total.openDressCode->OnClick().Invoke();
    EXPECT_EQ(dressUpView->changes, (std::vector<ViewType>{ViewType::DressCode, ViewType::CategorySelect, ViewType::DressCode}));
    // Three taps but two reports: the middle one closes the list and sends nothing, though it does
    // vibrate like the others.
    EXPECT_EQ(top.events->calls.All(), (std::vector<std::string>{"DressCode(12)", "DressCode(0)"}));
    EXPECT_EQ(vibration->calls.Of("LightTouch").size(), 3u);
}

TEST_F(IndicatorsTest, TheListHasARowPerConditionInOrderWithItsCounterAndATapFiltersToIt)
{
    // Set before the list is made, so that its rows begin to pulse when they are filled.
    tutorial->available = true;
    SetUpChallenge();
    Wear(3, 0, false);
    // Tweens are counted for the whole engine, so the test compares with this number instead of
    // expecting an absolute one.
    const int before = Tweens::ActiveCount();
    auto& list = Make(DressCodeTemplates::List());
    Step();
    const auto& rows = list.ActiveItems();
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        // The first condition's text holds <i> tags; they must appear as typed characters and not
        // turn the label italic.
        EXPECT_EQ(rows[i]->label->Text(), RichText::Escape(conditions[i].Text.Get()));
        EXPECT_EQ(&rows[i]->GetTransform().Parent()->GetGameObject(), &list.parent->GetGameObject());
    }
    // Checks that a row's three marks agree (tick, back and checkmark colour) and returns whether
    // the row shows as finished.
    const auto finished = [&](std::size_t i)
    {
        auto& row = *rows[i];
        const bool tick = row.galka->ActiveSelf();
        EXPECT_EQ(row.back->ActiveSelf(), !tick);
        EXPECT_EQ(row.checkmark->Color(), tick ? row.finishedColor : row.notFinishedColor);
        return tick;
    };
    // Three skirts meet the 2 asked for; no hat and no sticker are worn, so the other two rows
    // stay open.
    EXPECT_TRUE(finished(0));
    EXPECT_FALSE(finished(1));
    EXPECT_FALSE(finished(2));
    Wear(2, 1);
    EXPECT_TRUE(finished(0));
    EXPECT_TRUE(finished(1));
    EXPECT_EQ(Tweens::ActiveCount() - before, 3) << "each row pulses in the tutorial";

    rows[1]->button->OnClick().Invoke();
    rows[2]->button->OnClick().Invoke();
    // Three pulses less the two tapped rows leaves the one of row 0.
    EXPECT_EQ(Tweens::ActiveCount() - before, 1) << "a tap ends its row's pulse";
    EXPECT_EQ(items->calls.All(), std::vector<std::string>{"Fetch(13)"});
    // Row 2 has both filters set to 4. Only the sticker source is asked, which is also why the
    // clothes source above shows nothing but Fetch(13).
    EXPECT_EQ(top.stickers->calls.All(), std::vector<std::string>{"Fetch(4)"}) << "the sticker part wins";
    EXPECT_EQ(dressUpView->switches, (std::vector<std::string>{"ChangeToClothesDressCode", "ChangeToStickersDressCode"}));
    // Each tap sends three events in a fixed order: the category's click, the tutorial reminder's
    // click, then the category's opening. The number is the condition's id, not its category.
    EXPECT_EQ(tutorialEvents->calls.All(),
              (std::vector<std::string>{"TrackDressCodeCategoryClick(2)", "TrackTutorialClothesReminderClick()",
                                        "TrackDressCodeCategoryOpen(2)", "TrackDressCodeCategoryClick(3)",
                                        "TrackTutorialClothesReminderClick()", "TrackDressCodeCategoryOpen(3)"}));
    // Row 0 was never tapped and still pulses, so destroying the list has to end that tween.
    Object::DestroyImmediate(&list.GetGameObject());
    EXPECT_EQ(Tweens::ActiveCount(), before) << "the last pulse goes with its row";
}

TEST_F(IndicatorsTest, TheBlinkerRestartsOnEveryIncompleteLookAndStopsOnACompleteOne)
{
    conditions.pop_back();
    SetUpChallenge();
    // The look is already complete (2 skirts, 1 hat) and unannounced, so the blinker meets it at
    // its start.
    Wear(2, 1, false);
    auto& total = Make(DressCodeTemplates::Total());
    Step();
    // Finds the blinker by position: it sits on the third child of the total button's template, so
    // reordering those children breaks this line.
    auto& blinker = *total.GetGameObject().GetTransform().GetChild(2).GetGameObject().GetComponent<DressCodeAnimationView>();
    Graphic& pill = *blinker.graphics[0];
    EXPECT_FALSE(blinker.Presenter()->Animating());
    EXPECT_EQ(pill.Color(), blinker.initColor) << "complete when the screen opens: the start colour, still";

    Wear(1, 1);
    EXPECT_TRUE(blinker.Presenter()->Animating());
    // 25 frames of 20 ms put the pill half a second into its blink, away from the start colour.
    loop.Frames(25, 20);
    const Color blinking = pill.Color();
    EXPECT_NE(blinking, blinker.initColor);
    // Still incomplete, so the blink is already running; one 20 ms frame after a restart must give
    // another colour than half a second in.
    Wear(0, 1);
    loop.Frames(1, 20);
    EXPECT_NE(pill.Color(), blinking) << "restarted from its beginning";

    Wear(2, 1);
    EXPECT_FALSE(blinker.Presenter()->Animating());
    // A look completed while the screen is open ends in the finished colour, unlike one that was
    // complete from the start, which keeps the initial colour.
    EXPECT_EQ(pill.Color(), blinker.finishedColor);
    loop.Frames(50, 20);
    EXPECT_EQ(pill.Color(), blinker.finishedColor) << "no blink runs on";
}

TEST_F(IndicatorsTest, TheGlamBarShowsTheRequirementReachedAndExplainsOnlyWhileUnmet)
{
    top.glam->requirement = 30;
    top.glam->progress = 1.0f; // 45 of 30: the service's share stops at 1
    top.glam->fulfilled = true;
    auto& glam = Make(DressCodeTemplates::Glam());
    Step();
    auto& bar = *glam.progressBar;
    EXPECT_FLOAT_EQ(bar.slider->NormalizedValue(), 1.0f);
    // The label multiplies the share by the requirement, 1.0 * 30, so points above the requirement
    // do not show.
    EXPECT_EQ(bar.label->Text(), "30/30");

    std::vector<HintMessage> shown;
    auto hints = top.hints->HintShowed().Subscribe([&](const HintMessage& message) { shown.push_back(message); });
    glam.button->OnClick().Invoke();
    EXPECT_TRUE(shown.empty()) << "met: nothing to explain";

    top.glam->progress = 0.5f;
    top.glam->fulfilled = false;
    // Changing the fake's fields tells nobody; the bar reads them again on this notice, and 0.5 *
    // 30 gives 15.
    notifier->ForceUpdateSticker(3);
    EXPECT_EQ(bar.label->Text(), "15/30") << "a sticker change recalculates";
    top.glam->progress = 0.25f;
    notifier->ForceUpdateItem(3);
    // Value is in points, 0.25 * 30 = 7.5, while NormalizedValue above is the share from 0 to 1.
    EXPECT_FLOAT_EQ(bar.slider->Value(), 7.5f);
    glam.button->OnClick().Invoke();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].TitleLocalizedKey(), "UI/GlamHintTitle");
    EXPECT_EQ(shown[0].MessageLocalizedKey(), "UI/GlamHintLabel");
    EXPECT_EQ(shown[0].GetHintType(), HintType::GlamHint);
    EXPECT_EQ(shown[0].ViewTypeOnOpen(), ViewType::None);
    // The handler writes to a local vector by reference, so the subscription must not outlive the
    // test body.
    hints.Dispose();

    // Its text rounds halves to the even number.
    struct Case
    {
        float value;
        const char* text;
    };
    // 12.5 goes down to 12 and 13.5 up to 14, both even, and 7.5 goes up to 8. 29.6 is no tie and
    // rounds to the nearest number.
    for (const Case& c : {Case{12.5f, "12/30"}, Case{13.5f, "14/30"}, Case{7.5f, "8/30"}, Case{29.6f, "30/30"}})
    {
        bar.SetValue(c.value, false);
        EXPECT_EQ(bar.label->Text(), c.text) << c.value;
    }
}

TEST_F(IndicatorsTest, AChallengeWithoutAGlamRequirementHasNoGlamBar)
{
    top.glam->requirement = 0;
    auto& glam = Make(DressCodeTemplates::Glam());
    Step();
    // The progress bar's own object is switched off; the check says nothing of the view that holds
    // it.
    EXPECT_FALSE(glam.progressBar->GetGameObject().ActiveSelf());
}

} // namespace
