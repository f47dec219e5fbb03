/*
 * Runs views and their presenters on an engine loop and checks when a presenter is built, which
 * view it is handed and what ends along with it. A view is instantiated through the container, a
 * loop step starts it, and from that start on it has a presenter. Destroying the view's object
 * ends the presenter and what the presenter subscribed to or awaited. The presenters write to a
 * journal that the fixture owns and binds in the container, so a test can still read it once they
 * are freed. Where a loop step stands between the calls on a view is therefore part of each check.
 */
#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Framework/Core/Views/BaseViewWithPresenter.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/WithCancellation.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace DI = Platform::DI;
namespace Engine = Platform::Engine;
using Framework::Core::Builders::PresenterBuilder;
using Framework::Core::Presenters::BasePresenter;
using Framework::Core::Views::BaseViewWithPresenter;

namespace
{

class IScoreService
{
public:
    virtual ~IScoreService() = default;
    virtual int Score() const = 0;
};

class ScoreService final : public IScoreService
{
public:
    int Score() const override { return 7; }
};

class IScoreView
{
public:
    virtual ~IScoreView() = default;
    virtual void ShowScore(int score) = 0;
};

// What the presenters did, kept by the test beyond the presenters' lives.
struct Journal
{
    std::vector<std::string> lines;
    // One entry for each ScorePresenter built, so the size counts the builds. An entry may outlive
    // its view: compare these pointers, don't follow them.
    std::vector<IScoreView*> views;
};

class ScorePresenter final : public BasePresenter<IScoreView>
{
public:
    using Inject = DI::Constructor<IScoreView*, std::shared_ptr<IScoreService>, std::shared_ptr<Journal>>;
    // The parameters stand in the order of the types listed in Inject, and a change to one needs
    // the same change in the other.
    ScorePresenter(IScoreView* view, std::shared_ptr<IScoreService> scores, std::shared_ptr<Journal> journal)
        : BasePresenter(view), _scores(std::move(scores)), _journal(std::move(journal))
    {
        // The parameter was moved from in the initialiser list, so the push has to go through the
        // member.
        _journal->views.push_back(view);
    }

    void OnStart() override
    {
        _journal->lines.push_back("OnStart");
        View->ShowScore(_scores->Score());
    }
    void OnDestroy() override { _journal->lines.push_back("OnDestroy"); }

private:
    std::shared_ptr<IScoreService> _scores;
    std::shared_ptr<Journal> _journal;
};

class ScoreView final : public BaseViewWithPresenter<ScorePresenter, IScoreView>, public IScoreView
{
public:
    void ShowScore(int score) override { shown = score; }
    // Lends the pointer while the view keeps the presenter; null until the view has started.
    ScorePresenter* CurrentPresenter() const { return Presenter.get(); }

    // The scores used here are all positive, so -1 means that ShowScore has not run.
    int shown = -1;
};

// A presenter that needs a service nobody binds.
class IMissing
{
public:
    virtual ~IMissing() = default;
};

class NeedyPresenter final : public BasePresenter<IScoreView>
{
public:
    using Inject = DI::Constructor<IScoreView*, std::shared_ptr<IMissing>>;
    // The unnamed parameter makes the container resolve IMissing, which fails before there is
    // anything to call this constructor with.
    NeedyPresenter(IScoreView* view, std::shared_ptr<IMissing>) : BasePresenter(view) {}
    void OnStart() override {}
    void OnDestroy() override {}
};

class NeedyView final : public BaseViewWithPresenter<NeedyPresenter, IScoreView>, public IScoreView
{
public:
    void ShowScore(int) override {}
    bool HasPresenter() const { return Presenter != nullptr; }
};

// A service with a stream of scores and a score that arrives later.
class LiveScores final
{
public:
    Platform::Rx::Subject<int> changes;
    // Still pending when the view is destroyed; the test completes it only afterwards, to show
    // that a late score wakes nobody.
    Platform::TaskCompletionSource<int> next;
};

// Subscribes to the stream and waits for the next score; owns both through its base, so its
// OnDestroy has nothing to end by hand. Its handlers and its continuation write through `this`:
// one that ran after the presenter is gone would touch freed memory.
class LivePresenter final : public BasePresenter<IScoreView>
{
public:
    using Inject = DI::Constructor<IScoreView*, std::shared_ptr<LiveScores>, std::shared_ptr<Journal>>;
    LivePresenter(IScoreView* view, std::shared_ptr<LiveScores> scores, std::shared_ptr<Journal> journal)
        : BasePresenter(view), _scores(std::move(scores)), _journal(std::move(journal))
    {
    }
    // The body runs before the members are destroyed, so _journal is still valid here. The line
    // marks the moment of freeing, which comes after OnDestroy.
    ~LivePresenter() override { _journal->lines.push_back("~LivePresenter"); }

    void OnStart() override
    {
        _scores->changes.Subscribe([this](int score) { Show("change", score); }).AddTo(*this);
        waiting = WaitForNext();
    }
    void OnDestroy() override { _journal->lines.push_back("OnDestroy"); }

    // Public so that a test can copy the task and see how the wait ended after the presenter is
    // gone.
    Platform::Task<> waiting;

private:
    Platform::Task<> WaitForNext()
    {
        // Ends with the score or with the end of the presenter's lifetime, whichever comes first.
        // A cancelled wait throws out of the co_await, so Show is not reached and the task ends as
        // cancelled.
        const int score = co_await Platform::WithCancellation(_scores->next.Task(), LifetimeToken());
        Show("next", score);
    }
    void Show(const char* what, int score)
    {
        _journal->lines.push_back(std::string(what) + " " + std::to_string(score));
        View->ShowScore(score);
    }

    std::shared_ptr<LiveScores> _scores;
    std::shared_ptr<Journal> _journal;
};

class LiveView final : public BaseViewWithPresenter<LivePresenter, IScoreView>, public IScoreView
{
public:
    void ShowScore(int score) override { shown = score; }
    LivePresenter* CurrentPresenter() const { return Presenter.get(); }

    int shown = -1;
};

class PresenterTest : public testing::Test
{
protected:
    PresenterTest()
    {
        // The builder reaches a view by injection; a view without it cannot build its presenter.
        container.Bind<PresenterBuilder>().AsSingle();
        container.Bind<IScoreService>().To<ScoreService>().AsSingle();
        // Binds the fixture's own object, so the presenters write into the very journal that the
        // test reads.
        container.Bind<Journal>().FromInstance(journal);
        container.Bind<LiveScores>().FromInstance(scores);
    }

    ScoreView& MakeView(bool active = true)
    {
        const Engine::TypedTemplate<ScoreView> view{"ScoreView", [active](Engine::GameObject& root)
                                                    {
                                                        // Switched before the view is added, so a view asked
                                                        // for as inactive never sits on an active object,
                                                        // not even during its creation.
                                                        root.SetActive(active);
                                                        root.AddComponent<ScoreView>();
                                                    }};
        return Engine::Instantiator(container).InstantiateTemplateForComponent(view, nullptr);
    }

    // Members are destroyed in reverse order: the loop goes first, then the container, and these
    // two shared objects last.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<LiveScores> scores = std::make_shared<LiveScores>();
    DI::DiContainer container;
    Support::EngineLoop loop;
};

TEST_F(PresenterTest, PresenterIsBuiltWhenTheViewStartsAndEndedWithIt)
{
    ScoreView& view = MakeView();
    EXPECT_EQ(view.CurrentPresenter(), nullptr) << "not when the view is made";
    // This step starts the view, which builds the presenter and calls its OnStart; the 7 from
    // ScoreService ends up in shown.
    loop.Step();
    ASSERT_NE(view.CurrentPresenter(), nullptr);
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"OnStart"}));
    EXPECT_EQ(view.shown, 7);
    ASSERT_EQ(journal->views.size(), 1u);
    EXPECT_EQ(journal->views[0], static_cast<IScoreView*>(&view)) << "the very view, as its interface";

    // More frames must not build a second presenter; the size check at the end of the test would
    // show it.
    loop.Frames(3);
    Engine::Object::Destroy(view.GetGameObject());
    loop.Step();
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"OnStart", "OnDestroy"}));
    EXPECT_EQ(journal->views.size(), 1u) << "built once";
}

TEST_F(PresenterTest, TheViewsDestructionEndsThePresentersSubscriptionsAndAwaitedWork)
{
    const Engine::TypedTemplate<LiveView> live{"LiveView", [](Engine::GameObject& root)
                                               { root.AddComponent<LiveView>(); }};
    LiveView& view = Engine::Instantiator(container).InstantiateTemplateForComponent(live, nullptr);
    loop.Step();
    ASSERT_NE(view.CurrentPresenter(), nullptr);
    scores->changes.OnNext(3);
    EXPECT_EQ(view.shown, 3);
    // Copied before the destruction, because the field is freed with the presenter while the copy
    // still tells the outcome.
    Platform::Task<> waiting = view.CurrentPresenter()->waiting;
    EXPECT_FALSE(waiting.IsCompleted());

    Engine::Object::DestroyImmediate(view.GetGameObject());
    // The awaited work ended as cancelled inside the destruction, after OnDestroy, and nothing of
    // it ran on.
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_FALSE(scores->changes.HasObservers());
    loop.Step(); // the view and its presenter are freed
    // Both sources fire after the presenter is freed. A handler still attached would add "change
    // 4" or "next 5" to the journal.
    scores->changes.OnNext(4);
    scores->next.TrySetResult(5);
    loop.Frames(2);
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"change 3", "OnDestroy", "~LivePresenter"}));
}

TEST_F(PresenterTest, EachViewGetsItsOwnPresenter)
{
    ScoreView& first = MakeView();
    ScoreView& second = MakeView();
    loop.Step();
    ASSERT_NE(first.CurrentPresenter(), nullptr);
    EXPECT_NE(first.CurrentPresenter(), second.CurrentPresenter());
    // Has to come before the two direct builds at the end: each of them constructs a
    // ScorePresenter and so adds another entry.
    ASSERT_EQ(journal->views.size(), 2u);
    EXPECT_EQ(journal->views[0], static_cast<IScoreView*>(&first));
    EXPECT_EQ(journal->views[1], static_cast<IScoreView*>(&second));

    auto builder = container.Resolve<PresenterBuilder>();
    IScoreView* asView = &first;
    // Both results exist together while they are compared, so the second cannot have reused the
    // address of the first.
    EXPECT_NE(builder->Build<ScorePresenter>(asView), builder->Build<ScorePresenter>(asView));
}

TEST_F(PresenterTest, ViewsThatNeverStartHaveNoPresenterToEnd)
{
    ScoreView& inactive = MakeView(false);
    ScoreView& early = MakeView();
    // Destroyed before the first step, so its start never comes; the other view misses its start
    // by being inactive.
    Engine::Object::DestroyImmediate(early.GetGameObject());
    loop.Frames(3);
    EXPECT_EQ(inactive.CurrentPresenter(), nullptr);
    Engine::Object::Destroy(inactive.GetGameObject());
    loop.Step();
    EXPECT_TRUE(journal->lines.empty());
    // An empty list of views shows that no constructor ran, which the empty lines alone would not
    // prove.
    EXPECT_TRUE(journal->views.empty());
}

TEST_F(PresenterTest, MissingBindingLeavesTheViewWithoutPresenter)
{
    // Has to exist before the step that fails, since the failure shows up as a log line and not as
    // an exception out of Step.
    Support::LogCapture capture;
    const Engine::TypedTemplate<NeedyView> needy{"Needy", [](Engine::GameObject& root)
                                                 { root.AddComponent<NeedyView>(); }};
    NeedyView& view = Engine::Instantiator(container).InstantiateTemplateForComponent(needy, nullptr);
    loop.Step();
    EXPECT_FALSE(view.HasPresenter());
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("IMissing"), std::string::npos);
    Engine::Object::DestroyImmediate(view.GetGameObject());

    // A view made without injection has no builder: its start fails the same way.
    const Engine::TypedTemplate<ScoreView> plain{"Plain", [](Engine::GameObject& root)
                                                 { root.AddComponent<ScoreView>(); }};
    ScoreView& uninjected = Engine::Object::Instantiate(plain);
    loop.Step();
    EXPECT_EQ(uninjected.CurrentPresenter(), nullptr);
    // The capture keeps adding up: one line from the needy view and one from this one. Destroying
    // the needy view in between logged nothing.
    EXPECT_EQ(capture.Lines().size(), 2u);
}

} // namespace
