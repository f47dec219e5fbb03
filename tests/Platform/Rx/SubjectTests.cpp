/*
 * Runs one fixed script of values through the subject kinds and compares what an early and a late
 * subscriber heard, then checks replay order, disposal and the two property types. Scenario hides
 * a subject's type and constructor arguments behind a function of one flag, so a table row can
 * play the same script with a completion and with an error. Notifications arrive inside the call
 * that causes them, so no frame loop or waiting is needed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "Platform/Rx/Rx.h"
#include "Recorder.h"

using namespace Platform;
using namespace Platform::Rx;
using namespace RxTests;

namespace
{
// 1 and 2 before the early subscriber, 3 after it, then the end, then 4 (ignored), then the late
// subscriber. Returns what each subscriber heard.
template <typename S>
std::pair<Lines, Lines> Feed(S& subject, bool fail)
{
    subject.OnNext(1);
    subject.OnNext(2);
    // The subscriptions hold the addresses of these two locals, while the subject belongs to the
    // caller. A caller must therefore not send on the subject after Feed has returned.
    Recorder early, late;
    early.Watch(subject.AsObservable()).LivesAsLongAsItsSource();
    subject.OnNext(3);
    if (fail)
        subject.OnError(std::make_exception_ptr(InvalidOperationException("boom")));
    else
        subject.OnCompleted();
    subject.OnNext(4);
    late.Watch(subject.AsObservable()).LivesAsLongAsItsSource();
    return {early.lines, late.lines};
}

template <typename S, typename... Args>
std::function<std::pair<Lines, Lines>(bool)> Scenario(Args... args)
{
    // Builds a new subject on each call from its own copy of the arguments, so the failing run
    // starts without the values or the end of the completing run.
    return [=](bool fail) {
        S subject(args...);
        return Feed(subject, fail);
    };
}
} // namespace

// The BehaviorSubject row, for example: its latest value is 2 when the early subscriber arrives,
// so that one hears 2, 3, C, and the late one only C. A ReplaySubject of size 1 still gives the
// late one 3 before C.
TEST(Subjects, ReplayRules)
{
    struct Row
    {
        const char* name;
        std::function<std::pair<Lines, Lines>(bool)> run;
        Lines early, late, earlyOnError, lateOnError;
    } rows[] = {
        {"Subject", Scenario<Subject<int>>(), {"3", "C"}, {"C"}, {"3", "E:boom"}, {"E:boom"}},
        {"BehaviorSubject", Scenario<BehaviorSubject<int>>(0), {"2", "3", "C"}, {"C"}, {"2", "3", "E:boom"},
         {"E:boom"}},
        {"ReplaySubject (all)", Scenario<ReplaySubject<int>>(), {"1", "2", "3", "C"}, {"1", "2", "3", "C"},
         {"1", "2", "3", "E:boom"}, {"1", "2", "3", "E:boom"}},
        {"ReplaySubject (1)", Scenario<ReplaySubject<int>>(std::size_t{1}), {"2", "3", "C"}, {"3", "C"},
         {"2", "3", "E:boom"}, {"3", "E:boom"}},
        {"AsyncSubject", Scenario<AsyncSubject<int>>(), {"3", "C"}, {"3", "C"}, {"E:boom"}, {"E:boom"}},
    };
    for (const auto& row : rows)
    {
        auto [early, late] = row.run(false);
        EXPECT_EQ(early, row.early) << row.name;
        EXPECT_EQ(late, row.late) << row.name;
        auto [earlyOnError, lateOnError] = row.run(true);
        EXPECT_EQ(earlyOnError, row.earlyOnError) << row.name;
        EXPECT_EQ(lateOnError, row.lateOnError) << row.name;
    }

    // An AsyncSubject gives its value only at the completion; with no value to give, the
    // subscriber hears the end alone and not a default 0.
    AsyncSubject<int> noValue;
    noValue.OnCompleted();
    Recorder r;
    r.Watch(noValue.AsObservable()).LivesAsLongAsItsSource();
    EXPECT_EQ(r.lines, (Lines{"C"}));
}

TEST(Subjects, ReplayKeepsOrderWhenTheSubscriberAddsValuesDuringTheReplay)
{
    ReplaySubject<int> replay;
    replay.OnNext(1);
    replay.OnNext(2);
    Lines seen;
    // The handler adds 3 while 2 is still waiting to be replayed. The new value has to queue
    // behind it, giving 1, 2, 3 and not 1, 3, 2.
    auto handle = replay.Subscribe([&](int v) {
        seen.push_back(Text(v));
        if (v == 1)
            replay.OnNext(3);
    });
    replay.OnNext(4);
    EXPECT_EQ(seen, (Lines{"1", "2", "3", "4"}));
    handle.Dispose();
}

TEST(Subjects, DisposeDropsObserversAndRefusesLaterUse)
{
    Subject<int> subject;
    Recorder r;
    r.Watch(subject.AsObservable()).LivesAsLongAsItsSource();
    // Disposal tells the observers nothing, not even a completion, and a second call must be
    // harmless.
    subject.Dispose();
    subject.Dispose();
    EXPECT_TRUE(r.lines.empty());
    EXPECT_FALSE(subject.HasObservers());
    EXPECT_THROW(subject.OnNext(1), ObjectDisposedException);
    EXPECT_THROW(subject.Subscribe([](int) {}).LivesAsLongAsItsSource(), ObjectDisposedException);
}

TEST(ReactiveProperty, NotifiesOnChangeOrWhenForced)
{
    ReactiveProperty<std::string> property("a");
    Recorder r;
    r.Watch(property.AsObservable()).LivesAsLongAsItsSource();
    // Equal to the current value, so nobody is told. The expected lines come from the subscription
    // (a), the change (b) and the forced set (b again).
    property.SetValue("a");
    property.SetValue("b");
    property.SetValueAndForceNotify("b");
    EXPECT_EQ(property.Value(), "b");
    EXPECT_EQ(r.lines, (Lines{"a", "b", "b"}));

    // Unlike a Subject, a disposed property completes its subscribers. It still stores and returns
    // a new value, but "c" reaches nobody.
    property.Dispose();
    property.SetValue("c");
    Recorder late;
    late.Watch(property.AsObservable()).LivesAsLongAsItsSource();
    EXPECT_EQ(r.lines, (Lines{"a", "b", "b", "C"}));
    EXPECT_EQ(late.lines, (Lines{"C"}));
    EXPECT_EQ(property.Value(), "c");

    // A subscriber that sets the property while it hears the current value hears its own set.
    ReactiveProperty<bool> flag;
    EXPECT_FALSE(flag.Value());
    Lines heard;
    // Hearing false sets true, which brings a second notification; the set made there changes
    // nothing, and that ends the cycle.
    auto handle = flag.Subscribe([&](bool v) {
        heard.push_back(v ? "true" : "false");
        flag.SetValue(true);
    });
    EXPECT_EQ(heard, (Lines{"false", "true"}));
    handle.Dispose();
}

TEST(AsyncReactiveProperty, NotifiesOnEverySet)
{
    AsyncReactiveProperty<int> property(1);
    Recorder r;
    r.Watch(property.AsObservable()).LivesAsLongAsItsSource();
    // The same value as the initial one is reported again, where a ReactiveProperty would stay
    // silent.
    property.SetValue(1);
    property.SetValue(2);
    property.Dispose();
    EXPECT_EQ(r.lines, (Lines{"1", "1", "2", "C"}));
}
