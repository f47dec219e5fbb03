/*
 * Runs sources, subjects and operators through a Recorder and compares the lines it collects: a
 * value as its text, "C" for completion and "E:" with the message for an error. Delivery is
 * synchronous, so the checks follow the calls without waiting. Subscriptions whose handle is not
 * kept are marked with LivesAsLongAsItsSource; the others are disposed through their handle.
 * HasObservers and CountingSource show what the lines cannot: whether an upstream was released, or
 * was subscribed at all.
 */
#include "Platform/Core/Logger.h"
#include "Platform/Rx/Rx.h"
#include "Recorder.h"
#include "Support/ScopedSetting.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Platform;
using namespace Platform::Rx;
using namespace RxTests;

namespace
{
std::exception_ptr Boom(const std::string& message = "boom")
{
    return std::make_exception_ptr(InvalidOperationException(message));
}

// A source that counts its subscriptions and otherwise behaves as `inner`.
struct CountingSource
{
    // Counted when an observable is subscribed, not when Of makes it. All observables made by one
    // object share the count.
    int subscriptions = 0;
    Observable<int> Of(Observable<int> inner)
    {
        // Captures `this`, so the CountingSource must outlive the observables it makes.
        return Observable<int>::Create([this, inner](const std::shared_ptr<IObserver<int>>& observer) {
            ++subscriptions;
            return inner.Subscribe(observer);
        });
    }
};
} // namespace

TEST(Observable, SourcesWithValuesDeliverInsideSubscribe)
{
    BehaviorSubject<int> behavior(4);
    ReactiveProperty<int> property(5);
    ReplaySubject<int> replay;
    replay.OnNext(6);
    // An AsyncSubject holds its last value back until it completes, so a late subscriber gets "7"
    // and "C" together.
    AsyncSubject<int> finished;
    finished.OnNext(7);
    finished.OnCompleted();

    struct Row
    {
        const char* name;
        Observable<int> source;
        Lines expected;
    } rows[] = {
        {"Return", Observable<int>::Return(3), {"3", "C", "returned"}},
        {"Empty", Observable<int>::Empty(), {"C", "returned"}},
        {"Throw", Observable<int>::Throw(Boom()), {"E:boom", "returned"}},
        {"Never", Observable<int>::Never(), {"returned"}},
        {"BehaviorSubject", behavior.AsObservable(), {"4", "returned"}},
        {"ReactiveProperty", property.AsObservable(), {"5", "returned"}},
        {"ReplaySubject", replay.AsObservable(), {"6", "returned"}},
        {"finished AsyncSubject", finished.AsObservable(), {"7", "C", "returned"}},
    };
    for (const auto& row : rows)
    {
        Recorder r;
        r.Watch(row.source).LivesAsLongAsItsSource();
        // Added once Watch has come back, so its position proves that the lines before it were
        // delivered inside Subscribe. For Never it is the only line.
        r.lines.push_back("returned");
        EXPECT_EQ(r.lines, row.expected) << row.name;
    }
}

TEST(Observable, DisposingFromInsideAHandlerStopsDeliveryAtOnce)
{
    Subject<int> subject;
    Lines seen;
    // Both handles exist before the handlers, which capture them by reference.
    Disposable first, second;
    first = subject.Subscribe([&](int v) {
        seen.push_back("first " + Text(v));
        first.Dispose();  // itself
        second.Dispose(); // a later observer of the same notification
    });
    second = subject.Subscribe([&](int v) { seen.push_back("second " + Text(v)); });

    // Both observers are subscribed when 1 is sent, but the first disposes the second before its
    // turn, so "second 1" must not appear. By the time 2 is sent nobody is left.
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(seen, (Lines{"first 1"}));
    EXPECT_FALSE(subject.HasObservers());
}

TEST(Observable, ObserverSubscribedDuringANotificationHearsFromTheNextOne)
{
    Subject<int> subject;
    Recorder late;
    Disposable lateHandle;
    auto handle = subject.Subscribe([&](int) {
        // The handle is empty until the first notification, so the late observer is subscribed
        // once, not again for 2.
        if (!lateHandle.Get())
            lateHandle = late.Watch(subject.AsObservable());
    });
    // The late observer joins while 1 is being delivered and must not hear it, so its only line is
    // "2".
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(late.lines, (Lines{"2"}));
    handle.Dispose();
    lateHandle.Dispose();
}

TEST(Observable, OwnerDestroyedInsideANotificationIsSafe)
{
    auto owner = std::make_unique<Subject<int>>();
    Lines seen;
    owner
        ->Subscribe(
            [&](int v)
            {
                seen.push_back("first " + Text(v));
                // Destroys the subject while its own OnNext is still running. The notification has
                // to finish without the subject, and the second observer still hears 1.
                owner.reset();
            })
        .LivesAsLongAsItsSource();
    owner->Subscribe([&](int v) { seen.push_back("second " + Text(v)); }).LivesAsLongAsItsSource();
    owner->OnNext(1);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(seen, (Lines{"first 1", "second 1"}));
}

TEST(Observable, TakeAndFirstEndASourceThatDeliversInsideSubscribe)
{
    ReplaySubject<int> replay;
    for (int v : {1, 2, 3})
        replay.OnNext(v);
    Lines upstream;
    // Do stands above Take, so `upstream` records what the source delivers and not just what Take
    // lets through.
    auto watched = replay.AsObservable().Do([&](int v) { upstream.push_back(Text(v)); });

    Recorder take;
    take.Watch(watched.Take(2)).LivesAsLongAsItsSource();
    EXPECT_EQ(take.lines, (Lines{"1", "2", "C"}));
    EXPECT_EQ(upstream, (Lines{"1", "2"})) << "the third replayed value still ran upstream";
    // Take ends while Subscribe is still running, before the subscription's handle has been
    // returned, and the source must be released all the same.
    EXPECT_FALSE(replay.HasObservers());

    BehaviorSubject<int> behavior(5);
    Recorder first;
    // The current value 5 satisfies First during Subscribe, so 6 finds no observer.
    first.Watch(behavior.AsObservable().First()).LivesAsLongAsItsSource();
    behavior.OnNext(6);
    EXPECT_EQ(first.lines, (Lines{"5", "C"}));
    EXPECT_FALSE(behavior.HasObservers());

    Recorder none;
    // First needs a value: an empty source gives an error and not a bare completion.
    none.Watch(Observable<int>::Empty().First()).LivesAsLongAsItsSource();
    EXPECT_EQ(none.lines, (Lines{"E:Sequence contains no elements."}));

    CountingSource counting;
    Recorder zero;
    // Take(0) completes by itself; the counter shows that its source was never subscribed.
    zero.Watch(counting.Of(Observable<int>::Return(1)).Take(0)).LivesAsLongAsItsSource();
    EXPECT_EQ(zero.lines, (Lines{"C"}));
    EXPECT_EQ(counting.subscriptions, 0);

    // A take that ends inside the first merged source's Subscribe: the second is never started.
    Recorder merged;
    merged.Watch(Observable<int>::Return(1).Merge(counting.Of(Observable<int>::Return(2))).Take(1))
        .LivesAsLongAsItsSource();
    EXPECT_EQ(merged.lines, (Lines{"1", "C"}));
    // The same counter as for Take(0), so zero here covers both cases.
    EXPECT_EQ(counting.subscriptions, 0);
}

TEST(Observable, AnErrorEndsTheStream)
{
    Subject<int> subject;
    Recorder r;
    r.Watch(subject.AsObservable()).LivesAsLongAsItsSource();
    subject.OnNext(1);
    // The error is final: the value and the completion sent after it are ignored, and the observer
    // is dropped.
    subject.OnError(Boom());
    subject.OnNext(2);
    subject.OnCompleted();
    EXPECT_EQ(r.lines, (Lines{"1", "E:boom"}));
    EXPECT_FALSE(subject.HasObservers());

    // A failing selector ends the stream and its source; it is not called again.
    Subject<int> source;
    int calls = 0;
    Recorder selected;
    selected
        .Watch(source.AsObservable().Select(
            [&](int v) -> int
            {
                ++calls;
                // Traced: 1 gives 10, 2 throws and the exception becomes the stream's error, 3
                // finds the source released. Hence two calls for three values.
                if (v == 2)
                    throw InvalidOperationException("bad value");
                return v * 10;
            }))
        .LivesAsLongAsItsSource();
    for (int v : {1, 2, 3})
        source.OnNext(v);
    EXPECT_EQ(selected.lines, (Lines{"10", "E:bad value"}));
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(source.HasObservers());
}

TEST(Observable, AnErrorWithoutAHandlerIsLoggedUnlessItIsACancellation)
{
    struct Capture : ILogHandler
    {
        std::vector<std::string> exceptions;
        void LogFormat(LogType, const ILogContext*, std::string_view, std::span<const std::string>) override
        {
        }
        void LogException(const std::exception_ptr& e, const ILogContext*) override
        {
            exceptions.push_back(DescribeException(e));
        }
    };
    auto capture = std::make_shared<Capture>();
    Support::ScopedLogHandler logged(capture);

    // Subscribe gets only a value handler, so the error has nowhere to go but the log. The
    // cancellation below takes the same way and must leave no entry, which keeps the count at one.
    Observable<int>::Throw(Boom("unobserved")).Subscribe([](int) {}).LivesAsLongAsItsSource();
    Observable<int>::Throw(std::make_exception_ptr(OperationCanceledException()))
        .Subscribe([](int) {})
        .LivesAsLongAsItsSource();
    // An ASSERT, because the next line reads element 0.
    ASSERT_EQ(capture->exceptions.size(), 1u);
    EXPECT_NE(capture->exceptions[0].find("unobserved"), std::string::npos);
}

TEST(Observable, ContinueWithHandsOnTheLastValue)
{
    struct Row
    {
        const char* name;
        Observable<int> source;
        std::function<Observable<int>(int)> continuation;
        Lines expected;
        // The values the continuation was called with; empty where the source gives no value or
        // fails.
        std::vector<int> continuedWith;
    };
    auto times10 = [](int v) { return Observable<int>::Return(v * 10); };
    ReplaySubject<int> three;
    for (int v : {1, 2, 3})
        three.OnNext(v);
    three.OnCompleted();
    // In the first row 1 and 2 are superseded, so the continuation runs once, with 3, and gives
    // 30. The last two rows tell apart a continuation that returns a failing stream and one that
    // throws before returning any; both end the chain with that error.
    Row rows[] = {
        {"three values", three.AsObservable(), times10, {"30", "C"}, {3}},
        {"no value", Observable<int>::Empty(), times10, {"C"}, {}},
        {"failing source", Observable<int>::Throw(Boom()), times10, {"E:boom"}, {}},
        {"failing continuation", Observable<int>::Return(1),
         [](int) { return Observable<int>::Throw(Boom("step failed")); }, {"E:step failed"}, {1}},
        {"continuation that raises", Observable<int>::Return(1),
         [](int) -> Observable<int> { throw InvalidOperationException("could not start"); },
         {"E:could not start"}, {1}},
    };
    for (const auto& row : rows)
    {
        std::vector<int> continuedWith;
        Recorder r;
        // The wrapper records the argument before calling the row's continuation, so a
        // continuation that throws is recorded too.
        r.Watch(row.source.ContinueWith(
                    [&](int v)
                    {
                        continuedWith.push_back(v);
                        return row.continuation(v);
                    }))
            .LivesAsLongAsItsSource();
        EXPECT_EQ(r.lines, row.expected) << row.name;
        EXPECT_EQ(continuedWith, row.continuedWith) << row.name;
    }
}

TEST(Observable, ContinueWithSubscribesTheContinuationOnlyAfterTheSourceCompletes)
{
    // A continuation made beforehand (a piece of work already finished) is heard only once the
    // source has completed, and a failing or silent source never subscribes it.
    CountingSource counting;
    auto continuation = counting.Of(Observable<int>::Return(9));

    Subject<int> source;
    Recorder chain;
    chain.Watch(source.AsObservable().ContinueWith(continuation)).LivesAsLongAsItsSource();
    // A value alone does not start the continuation, since another could still follow; the
    // completion does.
    source.OnNext(1);
    EXPECT_EQ(counting.subscriptions, 0);
    source.OnCompleted();
    EXPECT_EQ(chain.lines, (Lines{"9", "C"}));
    EXPECT_EQ(counting.subscriptions, 1);

    Recorder failed;
    failed.Watch(Observable<int>::Throw(Boom()).ContinueWith(continuation)).LivesAsLongAsItsSource();
    Recorder silent;
    auto silentHandle = silent.Watch(Observable<int>::Never().ContinueWith(continuation));
    EXPECT_EQ(failed.lines, (Lines{"E:boom"}));
    EXPECT_TRUE(silent.lines.empty());
    // Still 1, from the first chain: neither the failed nor the silent source subscribed the
    // continuation.
    EXPECT_EQ(counting.subscriptions, 1);
    // Never does not end by itself, so this subscription is ended by hand.
    silentHandle.Dispose();

    // Each subscription of a chain obtains its continuation again.
    int made = 0;
    auto chained = Observable<int>::Return(1).ContinueWith([&](int v) {
        ++made;
        return Observable<int>::Return(v + 1);
    });
    Recorder a, b;
    a.Watch(chained).LivesAsLongAsItsSource();
    b.Watch(chained).LivesAsLongAsItsSource();
    EXPECT_EQ(made, 2);
    EXPECT_EQ(b.lines, (Lines{"2", "C"}));
}

TEST(Observable, AChainOfSynchronousStepsRunsToItsEndInsideSubscribe)
{
    Lines steps;
    auto step = [&](const char* name) {
        // `name` is copied because the returned function outlives this call of `step`; `steps`
        // belongs to the test and may be referenced.
        return [&steps, name](const Unit&) {
            steps.push_back(name);
            return Observable<Unit>::Return(unit);
        };
    };
    Recorder r;
    r.Watch(Observable<Unit>::Return(unit).ContinueWith(step("a")).ContinueWith(step("b")))
        .LivesAsLongAsItsSource();
    r.lines.push_back("returned");
    EXPECT_EQ(steps, (Lines{"a", "b"}));
    // "()" is the text of a Unit. It appears once, as the value of step "a" is consumed by the
    // next stage and only that of step "b" reaches the recorder.
    EXPECT_EQ(r.lines, (Lines{"()", "C", "returned"}));
}

TEST(Observable, DisposingAChainEndsTheStageThatRuns)
{
    Subject<int> source;
    Subject<int> next;
    Recorder r;
    auto handle = r.Watch(source.AsObservable().ContinueWith(next.AsObservable()));
    source.OnNext(1);
    source.OnCompleted();
    // The source has completed and the chain now listens to `next`. Disposing the handle, which
    // was obtained during the first stage, must reach the stage that is active now.
    EXPECT_TRUE(next.HasObservers());
    handle.Dispose();
    EXPECT_FALSE(next.HasObservers());
    next.OnNext(2);
    EXPECT_TRUE(r.lines.empty());
}

TEST(Observable, SelectWhereDistinctAndDo)
{
    Subject<int> subject;
    Lines done;
    Recorder r;
    r.Watch(subject.AsObservable()
                .Where([](int v) { return v % 2 == 0; })
                .DistinctUntilChanged()
                .Do([&](int v) { done.push_back(Text(v)); }, nullptr, [&] { done.push_back("C"); })
                .Select([](int v) { return Text(v) + "!"; }))
        .LivesAsLongAsItsSource();
    // Where drops 1 and 3, and DistinctUntilChanged drops the second 2 of the adjacent pair. The
    // last 2 passes because it is compared with 4, the value before it, and not with all earlier
    // ones.
    for (int v : {1, 2, 2, 3, 4, 2})
        subject.OnNext(v);
    subject.OnCompleted();
    EXPECT_EQ(r.lines, (Lines{"2!", "4!", "2!", "C"}));
    EXPECT_EQ(done, (Lines{"2", "4", "2", "C"}));

    Recorder failed;
    // The exception from the side effect replaces the value: 1 is not passed on.
    failed.Watch(Observable<int>::Return(1).Do([](int) { throw InvalidOperationException("side effect"); }))
        .LivesAsLongAsItsSource();
    EXPECT_EQ(failed.lines, (Lines{"E:side effect"}));
}

TEST(Observable, CatchContinuesWithTheStreamMadeOfTheError)
{
    Recorder r;
    // Gives 1 only if the handler received the original error; any other would show as "0".
    r.Watch(Observable<int>::Throw(Boom()).Catch(
                [](std::exception_ptr e) { return Observable<int>::Return(ErrorText(e) == "boom" ? 1 : 0); }))
        .LivesAsLongAsItsSource();
    EXPECT_EQ(r.lines, (Lines{"1", "C"}));

    Recorder rethrown;
    // A handler that throws ends the stream with its own exception, not with the one it was given.
    rethrown
        .Watch(Observable<int>::Throw(Boom()).Catch([](std::exception_ptr) -> Observable<int>
                                                    { throw InvalidOperationException("handler failed"); }))
        .LivesAsLongAsItsSource();
    EXPECT_EQ(rethrown.lines, (Lines{"E:handler failed"}));

    Recorder untouched;
    // Its 0 would show in the lines if Catch also acted on a source that completes normally.
    auto fallback = [](std::exception_ptr) { return Observable<int>::Return(0); };
    untouched.Watch(Observable<int>::Return(2).Catch(fallback)).LivesAsLongAsItsSource();
    EXPECT_EQ(untouched.lines, (Lines{"2", "C"}));
}

TEST(Observable, MergeEndsWithAllSourcesOrTheFirstError)
{
    Subject<int> a, b;
    Recorder r;
    r.Watch(a.AsObservable().Merge(b.AsObservable())).LivesAsLongAsItsSource();
    a.OnNext(1);
    b.OnNext(2);
    // The end of one source does not end the merge: 3 still arrives from `b`, and "C" comes only
    // when `b` completes as well.
    a.OnCompleted();
    b.OnNext(3);
    b.OnCompleted();
    EXPECT_EQ(r.lines, (Lines{"1", "2", "3", "C"}));

    Subject<int> c, d;
    Recorder failed;
    failed.Watch(Observable<int>::Merge({c.AsObservable(), d.AsObservable()})).LivesAsLongAsItsSource();
    // The first error ends the merge at once and releases the source that is still running.
    c.OnError(Boom());
    EXPECT_EQ(failed.lines, (Lines{"E:boom"}));
    EXPECT_FALSE(d.HasObservers());

    Recorder none;
    // With no sources there is nothing to wait for, so the merge completes during Subscribe.
    none.Watch(Observable<int>::Merge(std::vector<Observable<int>>{})).LivesAsLongAsItsSource();
    EXPECT_EQ(none.lines, (Lines{"C"}));
}

TEST(Observable, AmbFollowsTheFirstStreamToNotify)
{
    Subject<int> action, close;
    Recorder r;
    r.Watch(action.AsObservable().Amb(close.AsObservable())).LivesAsLongAsItsSource();
    // `close` notifies first and wins. `action` is released, its 2 goes unheard, and the
    // completion of `close` ends the result.
    close.OnNext(1);
    EXPECT_FALSE(action.HasObservers());
    action.OnNext(2);
    close.OnCompleted();
    EXPECT_EQ(r.lines, (Lines{"1", "C"}));

    CountingSource counting;
    Recorder early;
    // The first stream notifies inside its own Subscribe, so the race is decided before the second
    // one's turn comes.
    early.Watch(Observable<int>::Return(5).Amb(counting.Of(Observable<int>::Return(6))))
        .LivesAsLongAsItsSource();
    EXPECT_EQ(early.lines, (Lines{"5", "C"}));
    EXPECT_EQ(counting.subscriptions, 0) << "the second stream was subscribed after the first had won";
}

TEST(Observable, AChainThatCanNoLongerDeliverFreesItself)
{
    // A dropped handle on a source that is gone without ending: the chain's objects are freed
    // with the source (nothing holds them in a cycle).
    auto token = std::make_shared<int>(0);
    // Observes the token without holding it, and so tells when the last chain object with a copy
    // is gone.
    std::weak_ptr<int> alive = token;
    {
        Subject<int> subject;
        // Passes through many operators, with the token in the final handler; a reference cycle in
        // any of them would keep it alive beyond the subject.
        subject.AsObservable()
            .Where([](int) { return true; })
            .Merge(Observable<int>::Never())
            .Amb(Observable<int>::Never())
            .ContinueWith(Observable<int>::Never())
            .Catch([](std::exception_ptr) { return Observable<int>::Never(); })
            .Take(3)
            .Subscribe([token](int) {})
            .LivesAsLongAsItsSource();
        // Here the token sits in a continuation that never runs, on a source that is not kept.
        Observable<int>::Never()
            .ContinueWith([token](int) { return Observable<int>::Never(); })
            .Subscribe([](int) {})
            .LivesAsLongAsItsSource();
        // Drops the test's own reference, so only copies inside the chains can keep the token
        // alive.
        token.reset();
        EXPECT_FALSE(alive.expired()) << "a live subject keeps its subscription";
    }
    // The subject was destroyed without completing or failing, so the release cannot depend on a
    // final notification.
    EXPECT_TRUE(alive.expired());
}
