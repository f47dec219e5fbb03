// The shared fakes of tests/Support/Fakes: a call is logged with readable arguments, and a fake
// asked for an answer nobody set gives the contract's neutral value and still logs the call.

#include "Support/Fakes/CallLog.h"
#include "Support/Fakes/Client/FakeSharedServiceLocator.h"
#include "Support/Fakes/Popups/FakePopupService.h"
#include "Support/Fakes/Routing/FakeRouters.h"
#include "Support/Fakes/TimeSynchronizer/FakeTimeSync.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Support/Fakes/User/FakeUserProfile.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

using Support::Fakes::CallLog;
using Step = Drapo::ApplicationLayer::Tutorial::ITutorialService::Step;

// Each log keeps its own calls and also writes them to the shared journal, which gives the order
// across several fakes that no single log can show.
TEST(CallLogTest, CallsReadWithTheirArgumentsInOrderAndAJournalSharesTheOrder)
{
    // Owned by the test and declared before the logs, so it outlives the pointers they hold to it.
    std::vector<std::string> journal;
    CallLog first;
    CallLog second;
    first.Journal(&journal);
    second.Journal(&journal);
    const int held = 3;
    first.Record("Save", 7, true, std::string("look"), Step::TutorialSubmitLook);
    // A pointer reads as `set` or `null`, never as its value, so the 3 does not appear. An empty
    // optional reads as `none`.
    second.Record("Open", &held, static_cast<const int*>(nullptr), std::optional<int>(), std::vector<int>{1, 2});
    // An empty string leaves nothing between its commas, which is why `, ,` appears in the
    // expected text.
    first.Record("Save", 8, false, std::string(), Step::GameConceptShow);
    first.Record("Close");

    EXPECT_EQ(first.All(), (std::vector<std::string>{"Save(7, true, look, TutorialSubmitLook)",
                                                     "Save(8, false, , GameConceptShow)", "Close()"}));
    EXPECT_EQ(first.Count("Save"), 2);
    EXPECT_EQ(first.Of("Close"), std::vector<std::string>{"Close()"});
    EXPECT_EQ(first.Count("Sav"), 0) << "a name is matched whole";
    EXPECT_EQ(journal, (std::vector<std::string>{"Save(7, true, look, TutorialSubmitLook)",
                                                 "Open(set, null, none, [1, 2])", "Save(8, false, , GameConceptShow)",
                                                 "Close()"}));
}

// Nothing is set on any fake here, so each result is what a test gets when it forgets or does not
// care to set one.
TEST(SharedFakesTest, AnAnswerNobodySetIsTheNeutralValueAndTheCallIsLogged)
{
    Support::Fakes::FakeTutorialService tutorial;
    EXPECT_FALSE(tutorial.Available());
    EXPECT_FALSE(tutorial.IsStepCompleted(Step::TutorialComplete));
    EXPECT_FALSE(tutorial.GetTutorialData().has_value());
    EXPECT_TRUE(tutorial.SendCompleteStepToServer(Step::TutorialSubmitLook).IsCompletedSuccessfully());
    // Only the sending shows up: the three queries before it leave no entry in this fake's log.
    EXPECT_EQ(tutorial.calls.All(), std::vector<std::string>{"SendCompleteStepToServer(TutorialSubmitLook)"});

    Support::Fakes::FakeUserProfile profile;
    EXPECT_EQ(profile.Level(), 1) << "the contract's level without details";
    EXPECT_EQ(profile.ClosetValue(), 0);

    Support::Fakes::FakeRouter router;
    EXPECT_TRUE(router.ExitToMenu().IsCompletedSuccessfully());
    // A null model is accepted and logged as `null`, so the call can be checked without building
    // one.
    EXPECT_TRUE(router.TryShowPurchaseRewards(nullptr).IsCompletedSuccessfully());
    EXPECT_EQ(router.calls.All(), (std::vector<std::string>{"ExitToMenu()", "TryShowPurchaseRewards(null)"}));

    Support::Fakes::FakePopupService popups;
    EXPECT_EQ(popups.Show(Drapo::Api::Popups::PopupBlockerModel("Offline", "", "OK", {})), nullptr) << "no view listens";
    // The popup's texts are written in quotes, which keeps the empty one visible, and the `{}`
    // passed last reads as black.
    EXPECT_EQ(popups.calls.All(), std::vector<std::string>{"Show(blocker 'Offline' '' 'OK' black)"});

    Support::Fakes::FakeSharedServiceLocator locator;
    EXPECT_EQ(locator.TokenStorage(), nullptr);
    EXPECT_EQ(locator.calls.All(), std::vector<std::string>{"TokenStorage()"});

    Support::Fakes::FakeTimeSync clock;
    EXPECT_EQ(clock.TimeUtcNow(), Platform::DateTime());
    EXPECT_TRUE(clock.ValidateAndSetTime().IsCompletedSuccessfully());
    // Here a plain query is logged too, unlike those of the tutorial fake, so a test comparing the
    // whole log must expect each reading of the clock.
    EXPECT_EQ(clock.calls.All(), (std::vector<std::string>{"TimeUtcNow()", "ValidateAndSetTime()"}));
}

} // namespace
