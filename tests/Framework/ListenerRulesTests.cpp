// The one listener rule, as a table of cases run against every kind of list the client raises:
// a subject (the streams' policy), a UI control's event, the engine's frame hooks and the hub's
// server-call handlers (the default policy), and an asynchronous event (the multicast policy).
// Each row states what every policy must do; a list that keeps its own rule fails its rows.

#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Framework/Core/Extensions/DelegateExtensions.h"
#include "Platform/Core/ListenerList.h"
#include "Platform/Core/Logger.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/UI/UIEvent.h"
#include "Platform/Net/HubConnection.h"
#include "Platform/Rx/Subject.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Net/TestDevServer.h"
#include "Support/ScopedSetting.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using Platform::Disposable;
using Platform::ListenerPolicy;

namespace
{

// One kind of list, as the table drives it.
class ListKind
{
public:
    // The table owns each kind through a pointer to this base, so the destructor has to be virtual
    // for the derived list, loop or server to be torn down.
    virtual ~ListKind() = default;
    // Chooses which of a row's three expectations applies; it states what the list should do and
    // does not configure the list.
    virtual ListenerPolicy Policy() const = 0;
    virtual Disposable Add(std::function<void()> listener) = 0;
    // Raises once; false when the raise itself failed (threw, or failed its result).
    virtual bool Raise() = 0;
};

// The subject lets a listener's exception out of OnNext, so Raise catches it and reports false.
// That is the failed raise the throwing row expects of StopAtThrow.
class SubjectKind final : public ListKind
{
public:
    ListenerPolicy Policy() const override { return ListenerPolicy::StopAtThrow; }
    Disposable Add(std::function<void()> listener) override
    {
        return _subject.Subscribe([listener](const Platform::Unit&) { listener(); });
    }
    bool Raise() override
    {
        try
        {
            _subject.OnNext(Platform::Unit{});
            return true;
        }
        catch (...)
        {
            return false;
        }
    }

private:
    Platform::Rx::Subject<Platform::Unit> _subject;
};

// Raise has no failure to report: under this policy the event itself has to catch and log what a
// listener throws. An exception that escaped Invoke would leave RunRow and fail the test.
class UIEventKind final : public ListKind
{
public:
    ListenerPolicy Policy() const override { return ListenerPolicy::LogAndContinue; }
    Disposable Add(std::function<void()> listener) override { return _event.AddListener(std::move(listener)); }
    bool Raise() override
    {
        _event.Invoke();
        return true;
    }

private:
    Platform::Engine::UIEvent<> _event;
};

// The listener runs before the handler returns its completed task, so a throw happens while the
// event is still calling the handler. InvokeAsync has to turn that into a faulted task, which
// Raise can read at once because no handler here waits for anything.
class AsyncEventKind final : public ListKind
{
public:
    ListenerPolicy Policy() const override { return ListenerPolicy::CallSnapshot; }
    Disposable Add(std::function<void()> listener) override
    {
        return _event.Subscribe([listener]() {
            listener();
            return Platform::Task<>::CompletedTask();
        });
    }
    bool Raise() override
    {
        return !Framework::Core::Extensions::DelegateExtensions::InvokeAsync(_event).IsFaulted();
    }

private:
    Framework::Core::Extensions::AsyncEvent<> _event;
};

// One raise is one step of a private engine loop, so hooks added by another row's kind cannot run
// in it.
class FrameHookKind final : public ListKind
{
public:
    ListenerPolicy Policy() const override { return ListenerPolicy::LogAndContinue; }
    Disposable Add(std::function<void()> listener) override
    {
        return _loop.Engine().AddFrameHook(Platform::Engine::FramePhase::Update, std::move(listener));
    }
    bool Raise() override
    {
        _loop.Step();
        return true;
    }

private:
    Support::EngineLoop _loop;
};

// Server calls to "Notify" asked of the local server, which calls this client back.
class HubHandlerKind final : public ListKind
{
public:
    // The options need the server's address, so the connection is built in the body, once the loop
    // and the server exist. Listeners can be added only after StartAsync has finished.
    HubHandlerKind()
    {
        Platform::Net::HubConnectionOptions options;
        options.Url = _server.HubUrl();
        _connection = std::make_unique<Platform::Net::HubConnection>(std::move(options));
        Await(_connection->StartAsync());
    }
    // Drops the connection while the server and the loop it works with are still alive.
    ~HubHandlerKind() override { _connection.reset(); }

    ListenerPolicy Policy() const override { return ListenerPolicy::LogAndContinue; }
    Disposable Add(std::function<void()> listener) override
    {
        return _connection->On("Notify", [listener](const std::vector<std::string>&) { listener(); });
    }
    bool Raise() override
    {
        // The server reads the target from this JSON and calls "Notify" back on the same
        // connection. RunRow reads the log straight after Raise, so the handlers must have run by
        // the time this call completes.
        Await(_connection->InvokeAsync("CallClient", R"({"target":"Notify","arguments":[1]})"));
        return true;
    }

private:
    // Steps the loop by hand until the task is done, at most 2000 times with a millisecond's sleep
    // before each, so a lost reply fails after a few seconds instead of hanging. The return type
    // is void because ASSERT_TRUE needs it; a failure leaves Await but not its caller.
    template <typename T> void Await(const Platform::Task<T>& task)
    {
        for (int frame = 0; frame < 2000 && !task.IsCompleted(); ++frame)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            _loop.Step();
        }
        ASSERT_TRUE(task.IsCompletedSuccessfully());
    }

    Support::EngineLoop _loop;
    Support::InProcessDevServer _server;
    std::unique_ptr<Platform::Net::HubConnection> _connection;
};

struct KindEntry
{
    const char* name;
    // A factory rather than an instance, so that each row starts on a list with no listeners left
    // from the row before.
    std::function<std::unique_ptr<ListKind>()> make;
};

// Counts the exception lines that reach the default logger.
class FailureCounter final : public Platform::ILogHandler
{
public:
    // A running total over the whole test; RunRow takes the difference around its two raises.
    int exceptions = 0;
    void LogFormat(Platform::LogType, const Platform::ILogContext*, std::string_view,
                   std::span<const std::string>) override
    {
    }
    void LogException(const std::exception_ptr&, const Platform::ILogContext*) override { ++exceptions; }
};

// What one row saw.
struct Seen
{
    std::string first;  // the calls of the first raise, in order
    std::string second; // the calls of the second raise
    // The result of the first raise only; that of the second is not kept.
    bool firstSucceeded = true;
    // Counts both raises together, which is why the throwing row expects 2 and not 1 under
    // LogAndContinue.
    int logged = 0;
    bool releasedByTheEnd = true; // what a listener removed during the first raise held is gone after it
};

// What a row expects of each policy.
struct Expected
{
    std::string first;
    std::string second;
    bool firstSucceeded;
    int logged;
};

struct Row
{
    const char* rule;
    // Adds the listeners "a", "b", ... that write their name to the log.
    std::function<void(ListKind&, std::string& log, std::vector<Disposable>& handles, std::shared_ptr<int>& held)>
        setUp;
    // Rows fills these three by position. Since they share a type, reordering them would compile
    // and silently swap the policies' expectations.
    Expected logAndContinue;
    Expected stopAtThrow;
    Expected callSnapshot;
};

// The listener refers to the caller's log, so it must be removed before that string goes away;
// RunRow does so by disposing the handles.
std::function<void()> Writer(std::string& log, const char* name)
{
    return [&log, name] { log += name; };
}

const Row Rows[] = {
    {"listeners run in the order they were added",
     [](ListKind& kind, std::string& log, std::vector<Disposable>& handles, std::shared_ptr<int>&) {
         handles.push_back(kind.Add(Writer(log, "a")));
         handles.push_back(kind.Add(Writer(log, "b")));
         handles.push_back(kind.Add(Writer(log, "c")));
     },
     {"abc", "abc", true, 0},
     {"abc", "abc", true, 0},
     {"abc", "abc", true, 0}},
    {"a listener added during a raise runs from the next raise",
     [](ListKind& kind, std::string& log, std::vector<Disposable>& handles, std::shared_ptr<int>&) {
         handles.push_back(kind.Add([&kind, &log, &handles] {
             log += "a";
             // Holds only in the first raise, when "a" and "b" are the two handles. Adding "d"
             // makes three, so the second raise adds nothing and gives "abd".
             if (handles.size() == 2)
                 handles.push_back(kind.Add(Writer(log, "d")));
         }));
         handles.push_back(kind.Add(Writer(log, "b")));
     },
     {"ab", "abd", true, 0},
     {"ab", "abd", true, 0},
     {"ab", "abd", true, 0}},
    {"a listener removed during the raise is not called (the multicast policy still calls it)",
     [](ListKind& kind, std::string& log, std::vector<Disposable>& handles, std::shared_ptr<int>& held) {
         // "a" removes "b" before its turn. Lists that check again skip it and give "ac"; the
         // snapshot still calls it and gives "ab7c", the 7 being read from `held`. The second
         // raise disposes the same handle again, which must do no harm.
         handles.push_back(kind.Add([&log, &handles] {
             log += "a";
             handles[1].Dispose();
         }));
         // "b" holds `held`: it must stay alive while the raise may still call it, and be gone after.
         handles.push_back(kind.Add([&log, keep = held] { log += "b" + std::to_string(*keep); }));
         handles.push_back(kind.Add(Writer(log, "c")));
     },
     {"ac", "ac", true, 0},
     {"ac", "ac", true, 0},
     {"ab7c", "ac", true, 0}},
    {"a listener that removes itself runs once",
     [](ListKind& kind, std::string& log, std::vector<Disposable>& handles, std::shared_ptr<int>&) {
         // The listener is removed while its own function is still running, so the list must not
         // destroy that function until the call returns. The raises give "ab", then "b".
         handles.push_back(kind.Add([&log, &handles] {
             log += "a";
             handles[0].Dispose();
         }));
         handles.push_back(kind.Add(Writer(log, "b")));
     },
     {"ab", "b", true, 0},
     {"ab", "b", true, 0},
     {"ab", "b", true, 0}},
    {"a listener that throws: logged and the rest run, or the raise ends and fails",
     [](ListKind& kind, std::string& log, std::vector<Disposable>& handles, std::shared_ptr<int>&) {
         // A throw does not remove the listener: "a" runs again in the second raise. With
         // LogAndContinue that makes one logged exception per raise, 2 in all; the other policies
         // log none and stop before "b".
         handles.push_back(kind.Add([&log] {
             log += "a";
             throw Platform::InvalidOperationException("listener failed");
         }));
         handles.push_back(kind.Add(Writer(log, "b")));
     },
     {"ab", "ab", true, 2},
     {"a", "a", false, 0},
     {"a", "a", false, 0}},
};

// There is no default case, so a compiler that checks switches can point out a policy added later.
// CallSnapshot breaks out to the last return, which gives every path a value.
const Expected& ExpectedOf(const Row& row, ListenerPolicy policy)
{
    switch (policy)
    {
    case ListenerPolicy::LogAndContinue:
        return row.logAndContinue;
    case ListenerPolicy::StopAtThrow:
        return row.stopAtThrow;
    case ListenerPolicy::CallSnapshot:
        break;
    }
    return row.callSnapshot;
}

Seen RunRow(ListKind& kind, const Row& row, FailureCounter& counter)
{
    Seen seen;
    std::string log;
    std::vector<Disposable> handles;
    // Listeners index this vector and push into it during a raise. The room reserved here keeps
    // the existing handles from being moved by a reallocation meanwhile.
    handles.reserve(8);
    auto held = std::make_shared<int>(7);
    std::weak_ptr<int> watch = held;
    row.setUp(kind, log, handles, held);
    // From here only a listener's own copy can keep the value alive. In rows that do not capture
    // `held`, it is gone at once and the release check passes trivially.
    held.reset();
    const int before = counter.exceptions;
    seen.firstSucceeded = kind.Raise();
    // Takes the text and empties the log, so the second raise is recorded on its own.
    seen.first = std::exchange(log, {});
    // Has to be read before the handles are disposed below, or a list that keeps a removed
    // listener too long would go unnoticed.
    seen.releasedByTheEnd = watch.expired();
    kind.Raise();
    seen.second = log;
    seen.logged = counter.exceptions - before;
    // The listeners refer to `log` and `handles`, which end with this function, while the list
    // lives on in the caller.
    for (auto& handle : handles)
        handle.Dispose();
    return seen;
}

TEST(ListenerRulesTest, EveryKindOfListKeepsTheRuleOfItsPolicy)
{
    const KindEntry kinds[] = {
        {"subject", [] { return std::make_unique<SubjectKind>(); }},
        {"UI event", [] { return std::make_unique<UIEventKind>(); }},
        {"asynchronous event", [] { return std::make_unique<AsyncEventKind>(); }},
        {"frame hook", [] { return std::make_unique<FrameHookKind>(); }},
        {"hub handler", [] { return std::make_unique<HubHandlerKind>(); }},
    };
    auto counter = std::make_shared<FailureCounter>();
    // Puts the counter behind the default logger for all rows, so exceptions logged by any of the
    // lists are seen in one place.
    Support::ScopedLogHandler logged(counter);
    for (const auto& entry : kinds)
    {
        for (const auto& row : Rows)
        {
            // Names the kind and the rule in each failure message; without it the shared
            // expectations below would not tell which of the 25 runs failed.
            SCOPED_TRACE(std::string(entry.name) + ": " + row.rule);
            auto kind = entry.make();
            const Seen seen = RunRow(*kind, row, *counter);
            const Expected& expected = ExpectedOf(row, kind->Policy());
            EXPECT_EQ(seen.first, expected.first);
            EXPECT_EQ(seen.second, expected.second);
            EXPECT_EQ(seen.firstSucceeded, expected.firstSucceeded);
            EXPECT_EQ(seen.logged, expected.logged);
            EXPECT_TRUE(seen.releasedByTheEnd) << "what a removed listener held outlived the raise";
        }
    }
}

} // namespace
