// The completed looks' presenter on a view that records what it is asked and runs each results
// flow until the test ends it: one flow at a time, the guard let go whatever the outcome, and the
// pages of older looks asked for behind the view's progress.

#include "API/RecordingLog.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Presenters/ChallengeScreen/CompletedLooks/CompletedLookCardPresenter.h"
#include "Support/Fakes/ChallengeScreen/FakeChallengeCardsService.h"
#include "Support/Tasks/ScopedUnobservedFailureHandler.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Drapo::Challenges::Cards::CompletedLookCardPresenter;
using Drapo::Challenges::Cards::ICompletedLookCardView;
using Drapo::Shared::Models::Rewards::Responses::UserChallengeResponse;

// Calls are kept in arrival order, so a test can check what the presenter asked and how often,
// while the flow it awaits stays open under the test's control.
class FakeLooksView final : public ICompletedLookCardView
{
public:
    Platform::Task<> OpenLookDialog(ResponsePtr record) override
    {
        opened.push_back(record);
        // Each dialog gets its own source, because a source that has ended cannot be ended again;
        // the test ends the latest flow through this member.
        flow = Platform::TaskCompletionSource<>();
        return flow.Task();
    }
    void SpawnLooks(std::shared_ptr<const CompletedList> looks) override { spawned.push_back(looks); }
    // The speed is cut to a whole number, so 1.0f is recorded as "show 1".
    void ShowProgress(float speed) override { progress.push_back("show " + std::to_string(static_cast<int>(speed))); }
    void HideProgress() override { progress.push_back("hide"); }

    std::vector<ResponsePtr> opened;
    std::vector<std::shared_ptr<const CompletedList>> spawned;
    std::vector<std::string> progress;
    Platform::TaskCompletionSource<> flow;
};

class CompletedLookCardPresenterTest : public testing::Test
{
protected:
    // The presenter is started before a test body runs, so whatever it shows at start is already
    // in the view's records.
    CompletedLookCardPresenterTest() { presenter->OnStart(); }
    // The first test ends the presenter itself, so End has to bear a second call.
    ~CompletedLookCardPresenterTest() override { presenter->End(); }

    static ICompletedLookCardView::ResponsePtr Record(int id)
    {
        Drapo::Shared::Models::Rewards::Responses::ChallengeModel challenge;
        challenge.Id = id;
        return std::make_shared<UserChallengeResponse>(challenge, std::nullopt, std::nullopt);
    }

    // The presenter holds this view by raw pointer. Members are destroyed in reverse order, so
    // declaring the view first keeps it alive until the fixture has let the presenter go.
    FakeLooksView view;
    std::shared_ptr<Support::Fakes::FakeChallengeCardsService> cards =
        std::make_shared<Support::Fakes::FakeChallengeCardsService>();
    // The first half is the log the tests read, the second the logger handed to the presenter.
    std::pair<std::shared_ptr<ServiceTests::RecordingLog>, std::shared_ptr<Platform::ILogger>> log =
        ServiceTests::RecordingLog::Make();
    std::shared_ptr<CompletedLookCardPresenter> presenter =
        std::make_shared<CompletedLookCardPresenter>(&view, cards, log.second);
};

TEST_F(CompletedLookCardPresenterTest, TheViewFollowsTheCompletedLooksFromTheReplayedOneOn)
{
    ASSERT_EQ(view.spawned.size(), 1u);
    EXPECT_EQ(view.spawned[0], nullptr) << "nothing loaded yet";
    auto list = std::make_shared<const ICompletedLookCardView::CompletedList>(
        ICompletedLookCardView::CompletedList{Record(1), Record(2)});
    cards->completed.OnNext(list);
    ASSERT_EQ(view.spawned.size(), 2u);
    // This compares pointers, so the view must receive the very list that was published, not an
    // equal copy.
    EXPECT_EQ(view.spawned[1], list);
    presenter->End();
    cards->completed.OnNext(list);
    EXPECT_EQ(view.spawned.size(), 2u) << "an ended presenter shows nothing";
}

TEST_F(CompletedLookCardPresenterTest, OneResultsFlowRunsAtATimeAndEveryOutcomeLetsTheGuardGo)
{
    struct Case
    {
        const char* name;
        // The lambdas in the table capture nothing, so they convert to a plain function pointer;
        // the flow to end is passed in.
        void (*end)(Platform::TaskCompletionSource<>&);
        bool logged;
    };
    const std::vector<Case> cases = {
        {"the flow completes", [](Platform::TaskCompletionSource<>& flow) { flow.TrySetResult(); }, false},
        // Without the release every later tap of the list would be ignored.
        {"the flow fails",
         [](Platform::TaskCompletionSource<>& flow)
         { flow.TrySetException(std::make_exception_ptr(Platform::InvalidOperationException("no dialog"))); },
         true},
        {"the flow is cancelled", [](Platform::TaskCompletionSource<>& flow) { flow.TrySetCanceled(); }, false},
    };
    int opened = 0;
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        log.first->Clear();
        presenter->CardClick(Record(1));
        // The flow of record 1 is still pending here, so this tap meets the guard.
        presenter->CardClick(Record(2));
        ++opened;
        // Two taps add one dialog per row, so the count goes 1, 2, 3. A guard left set by an
        // earlier row would fail here on the next.
        ASSERT_EQ(view.opened.size(), static_cast<std::size_t>(opened)) << "the second tap is ignored";
        EXPECT_EQ(view.opened.back()->Id(), 1);
        EXPECT_TRUE(presenter->WaitingForDialog());
        row.end(view.flow);
        // Nothing is pumped between ending the flow and this check, so the guard must be released
        // within the call that ends it.
        EXPECT_FALSE(presenter->WaitingForDialog());
        const auto errors = log.first->Of("Error");
        // The emptiness test comes first so that errors[0] is not read from an empty list. The
        // comparison works both ways: a cancelled flow must not log this error.
        EXPECT_EQ(!errors.empty() && errors[0] == "Card click failed", row.logged) << log.first->Text();
    }
    // The loop has no row after the cancelled one, so this tap proves that cancelling released the
    // guard too.
    presenter->CardClick(Record(3));
    EXPECT_EQ(view.opened.back()->Id(), 3);
}

TEST_F(CompletedLookCardPresenterTest, APageIsAskedForBehindTheProgressAndAFailedOneLeavesItShown)
{
    Platform::TaskCompletionSource<> page;
    // The source is captured by reference, so assigning a new one to page below gives the second
    // fetch a fresh task.
    cards->onFetchMoreCompletedLooks = [&page] { return page.Task(); };
    presenter->FetchNew();
    EXPECT_EQ(cards->calls.Count("FetchMoreCompletedLooks"), 1);
    EXPECT_EQ(view.progress, std::vector<std::string>{"show 1"});
    page.TrySetResult();
    EXPECT_EQ(view.progress, (std::vector<std::string>{"show 1", "hide"}));

    std::vector<std::exception_ptr> unobserved;
    // The handler is installed before the failing fetch and declared after the vector it fills, so
    // it is removed before that vector is destroyed.
    Support::ScopedUnobservedFailureHandler handler([&unobserved](const std::exception_ptr& e) { unobserved.push_back(e); });
    page = Platform::TaskCompletionSource<>();
    presenter->FetchNew();
    page.TrySetException(std::make_exception_ptr(Platform::InvalidOperationException("offline")));
    // There is no second "hide": the progress of the failed fetch stays up.
    EXPECT_EQ(view.progress, (std::vector<std::string>{"show 1", "hide", "show 1"}));
    EXPECT_EQ(unobserved.size(), 1u) << "the failure goes on to the unobserved-failure handler";
}

} // namespace
