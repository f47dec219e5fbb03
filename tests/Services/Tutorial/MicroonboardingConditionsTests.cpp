// The dress-up screen's guided steps: which one each state of the screen, the look's dress code
// and the tutorial makes active, and the hair view that, once seen, stays seen.

#include "Services/Tutorial/MicroonboardingConditions.h"
#include "Support/DressUp/FakeDressUpViewService.h"
#include "Support/Fakes/DressUp/FakeDressCodeService.h"
#include "Support/Fakes/DressUp/FakeDressUpService.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{

using Drapo::ApplicationLayer::Tutorial::IMicroonboardingConditions;
using Drapo::ApplicationLayer::Tutorial::MicroonboardingConditions;
using Drapo::ApplicationLayer::UserServices::ViewType;
using Step = Drapo::Shared::Models::Users::Bidirectional::OnboardingSteps;

// Joins the real conditions object to four fakes and records what it raises. The member order
// matters: the fakes exist before the object built from them, and the list exists before the
// subscription that fills it. The handler captures this, so an instance must stay where it was
// made.
struct Conditions
{
    std::shared_ptr<Support::Fakes::FakeDressUpService> dressUp = std::make_shared<Support::Fakes::FakeDressUpService>();
    std::shared_ptr<DressUpFakes::FakeDressUpViewService> view = std::make_shared<DressUpFakes::FakeDressUpViewService>();
    std::shared_ptr<Support::Fakes::FakeDressCodeService> dressCode = std::make_shared<Support::Fakes::FakeDressCodeService>();
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = std::make_shared<Support::Fakes::FakeTutorialService>();
    MicroonboardingConditions conditions{dressUp, view, dressCode, tutorial};
    // One element per raise, each holding the complete list of steps with their flags, so the last
    // element is the current state.
    std::vector<IMicroonboardingConditions::StepsStatus> raised;
    Platform::Disposable subscription = conditions.StepsStatusUpdated().Subscribe(
        [this](const IMicroonboardingConditions::StepsStatus& status) { raised.push_back(status); });

    Conditions() { dressUp->look = std::make_shared<Network::Data::Look>(); }
    // Ends the subscription before any member is destroyed, so no late raise can write to a dead
    // list.
    ~Conditions() { subscription.Dispose(); }

    // Changes only what the fake view reports. Nothing is evaluated until Check() runs.
    void Show(ViewType type, int category = 0)
    {
        view->viewType = type;
        view->category = category;
    }
    // Relies on the check raising before it returns, since back() needs at least one recorded
    // status. Inactive steps are dropped, so an empty set means that no step is active.
    std::set<Step> Check()
    {
        conditions.CheckConditionChanges();
        std::set<Step> active;
        for (const auto& [step, isActive] : raised.back())
            if (isActive)
                active.insert(step);
        return active;
    }
};

enum class Entry
{
    Incomplete,     // a counter short, the dress code not met
    Counted,        // every counter full
    NoCounters,     // no counters at all
    MetOtherwise,   // a counter short, yet the dress code met
};

// One row of the table: the state to set up, and the exact set of steps expected to be active. The
// hair flag is not written anywhere directly; it is reached by visiting a hair view.
struct Case
{
    const char* name;
    ViewType view;
    int category;
    Entry entry;
    bool hairSeen;
    bool shoes;
    std::set<Step> completed;
    std::set<Step> active;
};

TEST(MicroonboardingConditionsTest, EachStepIsActiveOnItsViewsWithItsDressCodeAndTutorialState)
{
    // Three stages of progress: the look submitted, the tutorial then completed, and the reminder
    // passed as well. Between the first and the second no step is expected at all, whatever the
    // entry's state.
    const std::set<Step> submitted{Step::TutorialSubmitLook};
    const std::set<Step> afterTutorial{Step::TutorialSubmitLook, Step::TutorialComplete};
    const std::set<Step> reminded{Step::TutorialSubmitLook, Step::TutorialComplete, Step::DressCodeReminder};
    // Category -1 selects the dress code's own clothes and 31 an ordinary category, where the item
    // step must not show. The rows follow the guided order: pick the dress code, pick its items,
    // go back, then hair, then shoes. Only the later rows, after completion, can expect the
    // reminder.
    const std::vector<Case> cases{
        {"dress code, entry open", ViewType::DressCode, 0, Entry::Incomplete, false, false, {}, {Step::TutorialDressCodeSelect}},
        {"dress code's clothes, entry open", ViewType::DressUp, -1, Entry::Incomplete, false, false, {},
         {Step::TutorialDressCodeItemSelect}},
        {"a category's clothes", ViewType::DressUp, 31, Entry::Incomplete, false, false, {}, {}},
        {"dress code's clothes, entry complete", ViewType::DressUp, -1, Entry::Counted, false, false, {},
         {Step::TutorialDressCodeBackSelect}},
        {"dress code's clothes, hair seen", ViewType::DressUp, -1, Entry::Counted, true, false, {}, {}},
        {"dress code, entry complete", ViewType::DressCode, 0, Entry::Counted, false, false, {},
         {Step::TutorialHairCategorySelect}},
        {"categories, entry complete", ViewType::CategorySelect, 0, Entry::Counted, false, false, {},
         {Step::TutorialHairCategorySelect}},
        {"no counters count as complete", ViewType::DressCode, 0, Entry::NoCounters, false, false, {},
         {Step::TutorialHairCategorySelect}},
        {"dress code met with a counter short", ViewType::DressCode, 0, Entry::MetOtherwise, false, false, {},
         {Step::TutorialHairCategorySelect}},
        {"categories, hair seen, no shoes", ViewType::CategorySelect, 0, Entry::Counted, true, false, {},
         {Step::TutorialShoesCategorySelect}},
        {"dress code, hair seen, shoes on", ViewType::DressCode, 0, Entry::Counted, true, true, {}, {}},
        {"hair and shoes steps passed: still active", ViewType::CategorySelect, 0, Entry::Counted, true, false,
         {Step::TutorialHairCategorySelect, Step::TutorialShoesCategorySelect}, {Step::TutorialShoesCategorySelect}},
        {"hair list itself", ViewType::HairGroup, 0, Entry::Counted, false, false, {}, {}},
        {"submitted, tutorial not complete", ViewType::DressCode, 0, Entry::Incomplete, false, false, submitted, {}},
        {"submitted, entry complete", ViewType::DressCode, 0, Entry::Counted, false, false, submitted, {}},
        {"after the tutorial, entry open", ViewType::DressCode, 0, Entry::Incomplete, false, false, afterTutorial,
         {Step::DressCodeReminder}},
        {"after the tutorial, on the categories", ViewType::CategorySelect, 0, Entry::Incomplete, false, false,
         afterTutorial, {}},
        {"after the tutorial, entry complete", ViewType::DressCode, 0, Entry::Counted, false, false, afterTutorial, {}},
        {"reminder passed", ViewType::DressCode, 0, Entry::Incomplete, false, false, reminded, {}},
    };
    for (const Case& each : cases)
    {
        // Built anew for each row, because a hair view once seen stays seen in the conditions
        // object and would leak into the next row.
        Conditions made;
        if (each.hairSeen)
        {
            // Showing the view is not enough; the check is what makes the object remember it. The
            // result does not matter here.
            made.Show(ViewType::HairColor);
            made.Check();
        }
        switch (each.entry)
        {
        // Each counter is the amount worn, the amount needed and a label. With 2 of 2 skirts but 0
        // of 1 hats the entry is still open; one more hat makes it complete.
        case Entry::Incomplete: made.dressCode->counters = {{2, 2, "Two skirts"}, {0, 1, "A hat"}}; break;
        case Entry::Counted: made.dressCode->counters = {{2, 2, "Two skirts"}, {1, 1, "A hat"}}; break;
        // Leaves the fake's counters as they were made, which is the row where an absence of
        // counters counts as complete.
        case Entry::NoCounters: break;
        case Entry::MetOtherwise:
            // The counter stands at 0 of 1, so only the flag can make this entry complete.
            made.dressCode->counters = {{0, 1, "A hat"}};
            made.dressCode->dresscodeComplete = true;
            break;
        }
        made.dressCode->hasShoes = each.shoes;
        made.tutorial->completed = each.completed;
        made.Show(each.view, each.category);
        // Compares whole sets, so a step that is active without being expected fails the row just
        // as a missing one does.
        EXPECT_EQ(made.Check(), each.active) << each.name;
    }
}

TEST(MicroonboardingConditionsTest, EveryCheckRaisesAllSixStepsAndAHairViewStaysSeenForTheRun)
{
    Conditions made;
    made.dressCode->counters = {{1, 1, "A hat"}};
    made.Show(ViewType::DressCode);
    EXPECT_EQ(made.Check(), std::set<Step>{Step::TutorialHairCategorySelect});
    // Subscribers receive the steps in this fixed order, the inactive ones included. Check() sorts
    // and filters them, so the order has to be read from the raw status.
    const std::vector<Step> order{Step::TutorialDressCodeSelect,    Step::TutorialDressCodeItemSelect,
                                  Step::TutorialDressCodeBackSelect, Step::TutorialHairCategorySelect,
                                  Step::TutorialShoesCategorySelect, Step::DressCodeReminder};
    std::vector<Step> raised;
    for (const auto& entry : made.raised.back())
        raised.push_back(entry.first);
    EXPECT_EQ(raised, order);

    // The check on the hair view still raises with the hair unseen; the next one has seen it.
    made.Show(ViewType::HairGroup);
    made.Check();
    made.Show(ViewType::DressCode);
    // With the hair seen and no shoes on the look, the same screen that asked for hair now asks
    // for shoes.
    EXPECT_EQ(made.Check(), std::set<Step>{Step::TutorialShoesCategorySelect});
    // A later screen in the same run (the dress code's clothes again) never shows the back step.
    made.Show(ViewType::DressUp, -1);
    // The entry is complete, so with the hair unseen this screen would have shown the back step.
    EXPECT_EQ(made.Check(), std::set<Step>{});
    // Four checks, four raises: showing another view does not raise anything by itself.
    EXPECT_EQ(made.raised.size(), 4u);
}

} // namespace
