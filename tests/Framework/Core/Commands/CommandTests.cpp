#include "CommandTestCommands.h"
#include "Platform/Rx/Rx.h"
#include "Support/Framework/ScopedFrameworkSettings.h"
#include "Support/GlobalResets.h"
#include "Support/Tasks/FrameLoop.h"

#include <exception>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace CommandTests;
using Platform::Rx::Observable;
using Platform::Rx::Subject;

namespace
{

// Every test starts and ends without a chaining container.
const Support::GlobalReset g_commandContainerReset{[] { CommandExtensions::SetContainer(nullptr); }};

std::string ErrorText(const std::exception_ptr& error)
{
    return Platform::VisitException(error,
                                    [](const std::exception& e) { return Platform::ExceptionMessage(e); });
}

// Every notification of a chain as a line: the value, "E:<message>", "C".
struct Chain
{
    Lines lines;

    template <typename T> void Watch(const Observable<T>& source)
    {
        source
            .Subscribe(
                [this](const T& value)
                {
                    if constexpr (std::is_same_v<T, Unit>)
                        lines.push_back("()");
                    else
                        lines.push_back(std::to_string(value));
                },
                [this](std::exception_ptr e) { lines.push_back("E:" + ErrorText(e)); },
                [this] { lines.push_back("C"); })
            .LivesAsLongAsItsSource();
    }
};

Observable<Unit> Failed()
{
    return Observable<Unit>::Throw(
        std::make_exception_ptr(Platform::InvalidOperationException("source failed")));
}

class Commands : public Support::FrameLoopTest
{
protected:
    Commands()
    {
        container.Bind<Journal>().FromInstance(journal);
        container.Bind<CommandExecutor>().AsSingle();
        executor = container.Resolve<CommandExecutor>();
    }

    Lines& Log() { return journal->lines; }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    DI::DiContainer container;
    Support::ScopedCommandContainer commands{&container};
    std::shared_ptr<CommandExecutor> executor;
};

} // namespace

TEST_F(Commands, TheExecutorMakesAFreshCommandEachTimeAndRunsItAtOnce)
{
    auto first = executor->Execute<Mark>();
    auto second = executor->Execute<Mark>();
    // The work is done inside Execute, before and without any subscriber.
    EXPECT_EQ(Log(), (Lines{"mark #1", "mark #2"}));
    Chain chain;
    chain.Watch(first);
    EXPECT_EQ(chain.lines, (Lines{"()", "C"}));
    EXPECT_EQ(journal->destroyed, 2) << "a synchronous command is dropped once Execute returns";

    executor->Execute<Record>(4);
    EXPECT_EQ(Log().back(), "record 4 #3");

    // A synchronous failure leaves Execute itself.
    EXPECT_THROW(executor->Execute<Fail>(1), Platform::InvalidOperationException);
}

TEST_F(Commands, AGivenObjectIsFilledAtEveryHandOver)
{
    auto announce = std::make_shared<Announce>("hello");
    executor->Execute(announce);
    executor->Execute(announce);
    EXPECT_EQ(announce->fills, 2);

    // Handed to two chains: filled by each, executed once per chain.
    Subject<Unit> source;
    Chain one, two;
    one.Watch(CommandExtensions::ContinueWith(source.AsObservable(), announce));
    two.Watch(CommandExtensions::ContinueWith(source.AsObservable(), announce));
    EXPECT_EQ(announce->fills, 4);
    source.OnNext(Unit{});
    source.OnCompleted();
    EXPECT_EQ(Log(), (Lines{"announce hello", "announce hello", "announce hello", "announce hello"}));
    EXPECT_EQ(one.lines, (Lines{"()", "C"}));
    EXPECT_EQ(two.lines, (Lines{"()", "C"}));
}

TEST_F(Commands, AnAsyncCommandCarriesItsOutcomeAndOutlivesTheCallThatStartedIt)
{
    auto doubled = executor->Execute<Double>(100);
    EXPECT_EQ(Log(), (Lines{"double start #1"})) << "the task runs up to its first suspension inside Execute";
    EXPECT_EQ(journal->destroyed, 0) << "the running command keeps itself alive";
    Frames(7);
    EXPECT_EQ(Log().back(), "double end #1");
    EXPECT_EQ(journal->destroyed, 1);
    Chain late;
    late.Watch(doubled);
    EXPECT_EQ(late.lines, (Lines{"200", "C"}));

    // A failure before the first suspension is the stream's error, not the call's.
    Chain failed;
    failed.Watch(executor->Execute<Double>(-1));
    EXPECT_EQ(failed.lines, (Lines{"E:bad wait"}));
}

TEST_F(Commands, AtBuildStepsRunInsideTheChainingCallAndDeliverAfterTheSource)
{
    // A source that never completes: the work has run, the chain never delivers.
    Chain never;
    never.Watch(CommandExtensions::ContinueWith<Record>(Observable<Unit>::Never(), 7));
    EXPECT_EQ(Log(), (Lines{"record 7 #1"}));
    EXPECT_TRUE(never.lines.empty());

    // A source that fails: the work has run, the chain ends with the source's error.
    Chain failed;
    failed.Watch(CommandExtensions::ContinueWith<Record>(Failed(), 8));
    EXPECT_EQ(Log().back(), "record 8 #2");
    EXPECT_EQ(failed.lines, (Lines{"E:source failed"}));

    // A synchronous failure at build leaves the chaining call.
    EXPECT_THROW(CommandExtensions::ContinueWith<Fail>(Observable<Unit>::Never(), 9),
                 Platform::InvalidOperationException);

    // An async step that has ended before the source completes still delivers its outcome,
    // value or error.
    struct Row
    {
        int wait;
        Lines expected;
    } rows[] = {{0, {"0", "C"}}, {50, {"100", "C"}}, {-1, {"E:bad wait"}}};
    for (const auto& row : rows)
    {
        Subject<Unit> source;
        auto chain = CommandExtensions::ContinueWith<Double>(source.AsObservable(), row.wait);
        Frames(5); // the 50 ms wait ends at 64 ms
        Chain seen;
        seen.Watch(chain);
        EXPECT_TRUE(seen.lines.empty()) << row.wait;
        source.OnNext(Unit{});
        source.OnCompleted();
        EXPECT_EQ(seen.lines, row.expected) << row.wait;
    }
}

TEST_F(Commands, DeferredStepsRunWhenTheSourceCompletesAfterAValue)
{
    // Only the last of three values is handed on.
    Subject<int> three;
    Chain recorded;
    recorded.Watch(CommandExtensions::ContinueWith<Record>(three.AsObservable()));
    EXPECT_EQ(journal->made, 1) << "the command is made at build";
    for (int v : {1, 2, 3})
        three.OnNext(v);
    EXPECT_TRUE(Log().empty());
    three.OnCompleted();
    EXPECT_EQ(Log(), (Lines{"record 3 #1"}));
    EXPECT_EQ(recorded.lines, (Lines{"()", "C"}));

    // After a failing source the command is made but never executed.
    Chain failed;
    failed.Watch(CommandExtensions::ContinueWith<Mark>(Failed()));
    EXPECT_EQ(journal->made, 2);
    EXPECT_EQ(Log().size(), 1u);
    EXPECT_EQ(failed.lines, (Lines{"E:source failed"}));

    // A source without a value: nothing after it runs and the chain completes without a value.
    Chain empty;
    empty.Watch(CommandExtensions::ContinueWith<Mark>(
        CommandExtensions::ContinueWith<Mark>(Observable<Unit>::Empty())));
    EXPECT_EQ(Log().size(), 1u);
    EXPECT_EQ(empty.lines, (Lines{"C"}));

    // A synchronous failure in a deferred step is the chain's error.
    Chain failing;
    failing.Watch(CommandExtensions::ContinueWith<Fail>(Observable<int>::Return(5)));
    EXPECT_EQ(failing.lines, (Lines{"E:step failed"}));
}

TEST_F(Commands, DeferredStepsRunOneAfterTheOtherAndAgainAtEverySubscription)
{
    auto chain = CommandExtensions::ContinueWith<Mark>(CommandExtensions::ContinueWith<Wait>(
        CommandExtensions::ContinueWith<Record>(executor->Execute<Wait>(), 1)));
    EXPECT_EQ(Log(), (Lines{"wait start #1", "record 1 #2"})) << "the executor and the at-build step ran";

    Chain first;
    first.Watch(chain);
    Frames(7); // the first wait ends at 112 ms; only then does the deferred wait start
    EXPECT_EQ(Log(), (Lines{"wait start #1", "record 1 #2", "wait end #1", "wait start #3"}));
    Frames(7);
    EXPECT_EQ(Log(), (Lines{"wait start #1", "record 1 #2", "wait end #1", "wait start #3", "wait end #3",
                            "mark #4"}));
    EXPECT_EQ(first.lines, (Lines{"()", "C"}));

    // A second subscription: the deferred steps run again on the same objects, the executor's
    // and the at-build step's recorded outcomes are replayed.
    Log().clear();
    Chain second;
    second.Watch(chain);
    Frames(7);
    EXPECT_EQ(Log(), (Lines{"wait start #3", "wait end #3", "mark #4"}));
    EXPECT_EQ(second.lines, (Lines{"()", "C"}));
}

TEST_F(Commands, TryContinueWithMakesTheCommandOnlyWhenTheConditionHolds)
{
    Subject<Unit> source;
    int asked = 0;
    Chain skipped;
    skipped.Watch(
        CommandExtensions::TryContinueWith<Mark>(source.AsObservable(), [&] { return ++asked > 1; }));
    EXPECT_EQ(asked, 1) << "the condition is evaluated at build";
    EXPECT_EQ(journal->made, 0);
    EXPECT_TRUE(skipped.lines.empty());

    Chain taken;
    taken.Watch(CommandExtensions::TryContinueWith<Mark>(source.AsObservable(), [&] { return ++asked > 1; }));
    EXPECT_EQ(Log(), (Lines{"mark #1"})) << "made and executed at build";

    source.OnNext(Unit{});
    source.OnCompleted();
    EXPECT_EQ(skipped.lines, (Lines{"()", "C"}));
    EXPECT_EQ(taken.lines, (Lines{"()", "C"}));
}

TEST_F(Commands, ChainingWithoutAContainerFailsInTheBuildingCall)
{
    Support::ScopedCommandContainer none(nullptr);
    EXPECT_THROW(CommandExtensions::ContinueWith<Mark>(Observable<Unit>::Return(Unit{})),
                 Platform::InvalidOperationException);
    EXPECT_THROW(
        CommandExtensions::TryContinueWith<Mark>(Observable<Unit>::Return(Unit{}), [] { return false; }),
        Platform::InvalidOperationException);
    EXPECT_EQ(journal->made, 0);
}
