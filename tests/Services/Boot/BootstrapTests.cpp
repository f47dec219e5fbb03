// The boot sequencer against fake steps: which lists run after which outcome, the failure policy
// row by row, the loading events under their flags, the guard against a second boot and the
// background list that carries on past a failing step.

#include "API/RecordingLog.h"
#include "Analytics/GameEventsStub.h"
#include "Framework/Core/Web/WebRequestException.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Device.h"
#include "Platform/Net/NetworkException.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/Waits.h"
#include "Services/API/NoInternetException.h"
#include "Services/Boot/Bootstrap.h"
#include "Services/Loading/LoadingService.h"
#include "Services/Loading/Maintenance.h"
#include "Support/Fakes/Client/FakeInternetReachability.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"
#include "Support/Fakes/User/FakeUserProfile.h"
#include "Support/Engine/ScopedEngineSettings.h"
#include "Support/Fakes/FeatureFlag/FakeFeatureFlagService.h"
#include "Support/Fakes/WebErrorHandler/FakeWebErrorHandle.h"
#include "Support/MarkerTokens.h"
#include "Support/Tasks/FrameLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Drapo::ApplicationLayer::Boot;
using Drapo::ApplicationLayer::Analytics::BootErrorType;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

using Journal = std::vector<std::string>;

// A bare flag stands in for the launch state: StartAppLoading raises it and FinishAppLoading
// lowers it. Tests read the field straight after a boot to check that success and failure alike
// leave it lowered.
class LaunchTracker final : public Drapo::ApplicationLayer::UserServices::IFirstEnterService
{
public:
    bool ApplicationIsLoading() const override { return loading; }
    void TrackAppExecution() override {}
    void StartAppLoading() override { loading = true; }
    void FinishAppLoading() override { loading = false; }
    bool loading = false;
};

// Turns two analytics calls into lines of the shared journal, so their order relative to steps,
// popups and dialogs can be checked in one vector.
class Events final : public Drapo::Tests::GameEventsStub
{
public:
    explicit Events(Journal& journal) : _journal(journal) {}
    void TrackLoadingBootSteps(const std::string& eventName, int64_t, int level, bool tutorial,
                               Drapo::Shared::Models::Users::Bidirectional::OnboardingSteps) override
    {
        // The time and onboarding arguments are dropped, so expectations depend on name, level and
        // tutorial flag alone: p2 at level 7 gives "event loading_p2 level 7", with " tutorial"
        // added in a tutorial run.
        _journal.push_back("event " + eventName + " level " + std::to_string(level) + (tutorial ? " tutorial" : ""));
    }
    void TrackBootError(BootErrorType type, Platform::Engine::NetworkReachability, bool reachable,
                        const std::string& step, const std::string& message) override
    {
        // A type other than NetworkError prints as AppError. A reachable network failure in p2
        // reads "boot_fail NetworkError reachable [Step p2] connect failed"; the kind of network
        // is left out, so rows needn't repeat it.
        _journal.push_back(std::string("boot_fail ") +
                           (type == BootErrorType::NetworkError ? "NetworkError" : "AppError") + " " +
                           (reachable ? "reachable" : "unreachable") + " [" + step + "] " + message);
    }

private:
    Journal& _journal;
};

// The forced flag is spelled out in the line, so a forced dialog can't pass where the plain
// "critical dialog" is expected.
class Dialogs final : public Drapo::ApplicationLayer::Loading::ICriticalErrorDialogs
{
public:
    explicit Dialogs(Journal& journal) : _journal(journal) {}
    void ShowCriticalErrorDialog(bool forced) override
    {
        _journal.push_back(forced ? "critical dialog forced" : "critical dialog");
    }

private:
    Journal& _journal;
};

// Reduces the dialog policy to one switch that a test sets before booting. The delete dialog is
// refused and saving does nothing, so neither can add to what a row expects.
class ErrorFlow final : public Drapo::ApplicationLayer::Loading::ILoadingErrorFlowService
{
public:
    bool CanShowDialog() const override { return canShow; }
    bool CanShowDeleteDialog() override { return false; }
    void SaveData() override {}
    bool canShow = true;
};

// Four lists of named steps; a step named in `throwing` throws the exception made for it.
class Sequences final : public IBootSequences
{
public:
    explicit Sequences(Journal& journal) : _journal(journal) {}

    BootSequence BuildProgressLoaderBootSequence() override { return Make("progress", {"p1", "p2", "p3"}); }
    BootSequence BuildTutorialInitializationSequence() override { return Make("tutorial", {"t1", "t2"}); }
    BootSequence BuildDefaultInitializationSequence() override { return Make("default", {"d1", "d2"}); }
    BootSequence BuildBackgroundBootSequence() override { return Make("background", {"b1", "b2"}); }

    // Looked up when a step runs, not when its list is built. The boot keeps its lists between
    // runs, so this is what lets one row fail a step that the next row lets pass.
    std::map<std::string, std::function<void()>> throwing;
    // Shared by the four Build methods: it rises by one per list built, whichever list that is.
    int builds = 0;

private:
    // Derives everything from the step name: "p2" becomes an awaited step labelled "Step p2" with
    // the event "loading_p2". The label is what failure reports and log lines quote; the event
    // name goes to the loading events, and p1 gets an empty one to cover a step without an event.
    BootSequence Make(const std::string& list, std::vector<std::string> names)
    {
        ++builds;
        BootSequence sequence;
        for (const auto& name : names)
        {
            // The second step of each list is an awaited one, to cover both kinds.
            if (name.back() == '2')
                BootStepExtensions::Add(
                    sequence, BootStep::AsyncActionType([this, name]() { return RunAsync(this, name); }),
                    "Step " + name, "loading_" + name);
            else
                BootStepExtensions::Add(
                    sequence, BootStep::SyncAction([this, name]() { Run(name); }), "Step " + name,
                    name == "p1" ? "" : "loading_" + name);
        }
        (void)list;
        return sequence;
    }
    // The name is written before the exception is thrown, so a failing step still shows as the
    // last step that ran: with p2 failing, the journal begins p1, p2 and has no p3.
    void Run(const std::string& name)
    {
        _journal.push_back(name);
        if (auto found = throwing.find(name); found != throwing.end())
            found->second();
    }
    // A static coroutine taking its name by value: parameters are copied into the coroutine frame,
    // so the string survives the suspension. The object itself is held by raw pointer and must
    // outlive the task.
    static Platform::Task<> RunAsync(Sequences* self, std::string name)
    {
        // Suspending first means the journal line and any exception come a frame after the call,
        // which exercises the boot's handling of a failure that arrives through an await.
        co_await Platform::NextFrame();
        self->Run(name);
    }
    Journal& _journal;
};

// One boot sequencer over fakes that share a single journal. Tests with a table reuse the same
// sequencer for all rows, so they must reset the journal and the fakes they changed between boots.
class BootstrapTest : public Support::FrameLoopTest
{
protected:
    BootstrapTest()
    {
        // The pair holds the log to read from and the logger that writes to it; the boot gets the
        // second, the checks use the first.
        auto made = ServiceTests::RecordingLog::Make();
        log = made.first;
        // Explains the "level 7" at the end of the expected loading events.
        profile->level = 7;
        // This runs in the constructor body, after the member initializers below, so the fakes
        // exist already although they are declared further down.
        bootstrap = std::make_shared<Bootstrap>(
            made.second, std::make_shared<Drapo::ApplicationLayer::Loading::LoadingService>(), launch,
            std::make_shared<Events>(journal), WebErrors(), std::make_shared<Dialogs>(journal),
            profile, tutorial, errorFlow, reachability, flags, nullptr, sequences);
    }

    // Runs one boot to its end.
    void RunBoot()
    {
        auto boot = bootstrap->Boot();
        // A failed ASSERT returns from this helper alone. The calling test goes on to its own
        // checks, so a boot that doesn't finish can bring further failures with it.
        ASSERT_TRUE(RunUntil([&] { return boot.IsCompleted(); }));
        boot.Result();
    }
    // A substring search over everything recorded since the last Clear, which lets checks ignore
    // varying parts such as the measured duration.
    bool Logged(const std::string& text) const { return log->Text().find(text) != std::string::npos; }

    // Fixes the engine's kind of network for the whole test, hence "ReachableViaLocalAreaNetwork"
    // in the expected log. It is separate from the reachability fake: rows switch that one to
    // unreachable while this stays as it is.
    Support::ScopedReachabilityProbe probe{Platform::Engine::NetworkReachability::ReachableViaLocalAreaNetwork};

    // The web errors' reload popups are lines of the journal.
    std::shared_ptr<Support::Fakes::FakeWebErrorHandle> WebErrors()
    {
        return Support::Fakes::Journaled<Support::Fakes::FakeWebErrorHandle>(journal);
    }
    // Declared ahead of the fakes that keep a reference to it. Members are destroyed in reverse
    // order, so the journal outlives the sequences and the boot below.
    Journal journal;
    std::shared_ptr<ServiceTests::RecordingLog> log;
    std::shared_ptr<LaunchTracker> launch = std::make_shared<LaunchTracker>();
    std::shared_ptr<Support::Fakes::FakeUserProfile> profile = std::make_shared<Support::Fakes::FakeUserProfile>();
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = std::make_shared<Support::Fakes::FakeTutorialService>();
    std::shared_ptr<ErrorFlow> errorFlow = std::make_shared<ErrorFlow>();
    std::shared_ptr<Support::Fakes::FakeInternetReachability> reachability =
        std::make_shared<Support::Fakes::FakeInternetReachability>();
    std::shared_ptr<Support::Fakes::FakeFeatureFlagService> flags =
        std::make_shared<Support::Fakes::FakeFeatureFlagService>();
    std::shared_ptr<Sequences> sequences = std::make_shared<Sequences>(journal);
    std::shared_ptr<Bootstrap> bootstrap;
};

// Six boots on one sequencer, each with its own outcome. Besides the step order, every row checks
// that the end is announced once and that the loading flag is down.
TEST_F(BootstrapTest, RunsTheListsThatEachOutcomeCallsFor)
{
    struct Case
    {
        const char* name;
        bool tutorialAvailable;
        const char* failingStep; // nullptr: none fails
        Journal expected;
    };
    const std::vector<Case> cases = {
        // The default path: progress, default, then the background list.
        {"no tutorial", false, nullptr, {"p1", "p2", "p3", "d1", "d2", "b1", "b2"}},
        // A tutorial run stops after its own list: no default or background list.
        {"tutorial", true, nullptr, {"p1", "p2", "p3", "t1", "t2"}},
        // ...also when the tutorial list fails.
        {"tutorial fails", true, "t1", {"p1", "p2", "p3", "t1"}},
        // A failed progress list runs nothing after it, whatever the tutorial says.
        {"progress fails", false, "p2", {"p1", "p2"}},
        {"progress fails in a tutorial run", true, "p2", {"p1", "p2"}},
        // A failed default list skips the background list.
        {"default fails", false, "d1", {"p1", "p2", "p3", "d1"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The journal and the planned failures belong to one row; left over, p1 of the previous
        // row would precede this one, or an old failure would stop a row meant to succeed.
        journal.clear();
        sequences->throwing.clear();
        if (c.failingStep)
            sequences->throwing[c.failingStep] = [] { throw Platform::InvalidOperationException("broken"); };
        errorFlow->canShow = false;
        tutorial->available = c.tutorialAvailable;
        // The end is told once per boot, after the boot's last line.
        int ended = 0;
        std::string logAtEnd;
        // Subscribed before the boot and disposed right after it. The handler captures locals of
        // this iteration by reference, so it must not stay subscribed into the next one.
        auto endSubscription = bootstrap->Ended().Subscribe(
            [&](const Platform::Unit&)
            {
                ++ended;
                logAtEnd = log->Text();
            });
        RunBoot();
        endSubscription.Dispose();
        EXPECT_EQ(ended, 1);
        // The snapshot was taken when the end was announced. A line logged after that would make
        // the final text longer and break the equality.
        EXPECT_EQ(logAtEnd, log->Text());
        Journal ran;
        // Step names are two characters long, while event, popup and failure lines are longer, so
        // the length alone picks out the steps.
        for (const auto& line : journal)
            if (line.size() == 2)
                ran.push_back(line);
        EXPECT_EQ(ran, c.expected);
        EXPECT_FALSE(launch->loading);
    }
    // Every list was built once and reused by all later boots.
    EXPECT_EQ(sequences->builds, 4);
}

// Every row fails the awaited step p2 and differs in exception, reachability and dialog
// permission. Maintenance and hard update expect neither popup nor report. An ordinary exception
// gives a critical dialog when reachable, a reload popup when not, and no dialog when forbidden,
// but is reported as AppError in all three cases.
TEST_F(BootstrapTest, EachFailureRuleShowsAndReportsWhatItsRowSays)
{
    struct Case
    {
        const char* name;
        // A function rather than a stored exception: the policy depends on the concrete type, and
        // a table of exceptions held by a common base would slice it away.
        std::function<void()> thrower;
        bool reachable;
        bool canShowDialog;
        Journal expected; // what the player saw and what was reported, after the failing step
        const char* logLine;
    };
    const std::vector<Case> cases = {
        {"maintenance", [] { throw Drapo::ApplicationLayer::Loading::MaintenanceException(); }, true, true, {},
         "Main sequence interrupted because of maintenance"},
        {"hard update", [] { throw Drapo::ApplicationLayer::Loading::HardUpdateException(); }, true, true, {},
         "Main sequence interrupted because application requires hard update"},
        // The web layer has shown its own popup: the boot reports the request's error text only.
        {"web request",
         [] { throw Framework::Core::Web::WebRequestException("HTTP/1.1 502 Bad Gateway", 502, "body"); }, true, true,
         {"boot_fail NetworkError reachable [Step p2] HTTP/1.1 502 Bad Gateway"},
         "NetworkIssue: Network ReachableViaLocalAreaNetwork IsInternetReachable = True, Main sequence failed on step: Step p2"},
        {"no internet", [] { throw Drapo::ApplicationLayer::API::NoInternetException("Internet is not reachable"); },
         false, true,
         {"ShowReloadPopup()", "boot_fail NetworkError unreachable [Step p2] Internet is not reachable"},
         "No internet connection. Boot failed on step: Step p2"},
        {"network layer",
         [] { throw Platform::Net::NetworkException(Platform::Net::NetworkError::ConnectFailed, "connect failed"); },
         true, true, {"ShowReloadPopup()", "boot_fail NetworkError reachable [Step p2] connect failed"},
         "No internet connection. Boot failed on step: Step p2"},
        {"hub handshake", [] { throw Platform::IOException("The handshake timed out"); }, true, true,
         {"ShowReloadPopup()", "boot_fail NetworkError reachable [Step p2] The handshake timed out"},
         "No internet connection. Boot failed on step: Step p2"},
        // A server that took a call (or the socket) and never answered is as lost as a closed one.
        {"unanswered call", [] { throw Platform::TimeoutException("no answer within 60 s"); }, true, true,
         {"ShowReloadPopup()", "boot_fail NetworkError reachable [Step p2] no answer within 60 s"},
         "No internet connection. Boot failed on step: Step p2"},
        {"other, reachable", [] { throw Platform::InvalidOperationException("broken"); }, true, true,
         {"critical dialog", "boot_fail AppError reachable [Step p2] broken"}, "Main sequence failed on step: Step p2"},
        {"other, unreachable", [] { throw Platform::InvalidOperationException("broken"); }, false, true,
         {"ShowReloadPopup()", "boot_fail AppError unreachable [Step p2] broken"}, "Main sequence failed on step: Step p2"},
        {"other, dialogs forbidden", [] { throw Platform::InvalidOperationException("broken"); }, true, false,
         {"boot_fail AppError reachable [Step p2] broken"}, "Main sequence failed on step: Step p2"},
        // An I/O failure that is not the handshake is no network failure.
        {"other I/O", [] { throw Platform::IOException("disk full"); }, true, true,
         {"critical dialog", "boot_fail AppError reachable [Step p2] disk full"},
         "Main sequence failed on step: Step p2"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        journal.clear();
        // Several rows expect the same log line, such as "Main sequence failed on step: Step p2".
        // Without clearing, an earlier row's text could satisfy a later one.
        log->Clear();
        // Assigning a whole new map also discards the previous row's failure.
        sequences->throwing = {{"p2", c.thrower}};
        reachability->reachable = c.reachable;
        errorFlow->canShow = c.canShowDialog;
        RunBoot();
        // Cuts off p1 and p2, which run before the failure is handled. The fixed offset relies on
        // no loading event being journaled in between; one such line would shift the cut and fail
        // the comparison.
        Journal after(journal.begin() + 2, journal.end());
        EXPECT_EQ(after, c.expected);
        EXPECT_TRUE(Logged(c.logLine)) << log->Text();
        // The duration summary is expected after a failure too, even when the boot was interrupted
        // for maintenance.
        EXPECT_TRUE(Logged("⏱ Main sequence duration - Total ")) << log->Text();
        EXPECT_FALSE(Logged("Step p3"));
        EXPECT_FALSE(launch->loading);
    }
}

TEST_F(BootstrapTest, AFailedRequestsReplyNeverReachesTheFailureEventOrTheLog)
{
    const std::string token = Support::MarkerToken();
    sequences->throwing["p2"] = [token] {
        // The status text and the reply body are separate arguments, and the token sits in the
        // body alone. The report may quote the first but must not carry the second.
        throw Framework::Core::Web::WebRequestException("HTTP/1.1 401 Unauthorized", 401, "{\"token\":\"" + token + "\"}");
    };
    RunBoot();
    std::string seen;
    for (const auto& line : journal)
        seen += line + "\n";
    // Checked first because the absence of the token would prove nothing if no failure event had
    // been sent.
    EXPECT_THAT(seen, HasSubstr("boot_fail NetworkError"));
    EXPECT_FALSE(Support::ContainsMarker(seen, token)) << seen;
    EXPECT_FALSE(Support::ContainsMarker(log->Text(), token)) << log->Text();
}

TEST_F(BootstrapTest, AFailureBeforeTheFirstStepIsReportedUnderThePlaceholderName)
{
    // Writing the version line fails, before any step has started.
    class ThrowingHandler final : public Platform::ILogHandler
    {
    public:
        // Wraps the recording log, so lines other than the version line are still recorded as
        // usual.
        explicit ThrowingHandler(std::shared_ptr<ServiceTests::RecordingLog> inner) : _inner(std::move(inner)) {}
        void LogFormat(Platform::LogType type, const Platform::ILogContext* context, std::string_view format,
                       std::span<const std::string> args) override
        {
            // The placeholders are filled in before the search, so the version line is recognised
            // whether its words come from the format or from an argument.
            std::string text = Platform::FormatPlaceholders(format, args);
            if (text.find("Application version: ") != std::string::npos)
                throw Platform::InvalidOperationException("no version");
            _inner->LogFormat(type, context, format, args);
        }
        void LogException(const std::exception_ptr& exception, const Platform::ILogContext* context) override
        {
            _inner->LogException(exception, context);
        }

    private:
        std::shared_ptr<ServiceTests::RecordingLog> _inner;
    };
    auto logger = std::make_shared<Platform::Logger>(std::make_shared<ThrowingHandler>(log));
    // Replaces the sequencer from the constructor, keeping the same fakes but logging through the
    // throwing handler.
    bootstrap = std::make_shared<Bootstrap>(
        logger, std::make_shared<Drapo::ApplicationLayer::Loading::LoadingService>(), launch,
        std::make_shared<Events>(journal), WebErrors(), std::make_shared<Dialogs>(journal),
        profile, tutorial, errorFlow, reachability, flags, nullptr, sequences);
    errorFlow->canShow = false;
    RunBoot();
    // An exact match on one line: no step name appears, so nothing ran, and the bracketed text is
    // the name in force before a first step has set its own.
    EXPECT_THAT(journal, ElementsAre("boot_fail AppError reachable [Starting main boot sequence part] no version"));
}

// Both calls are made without advancing a frame, so the first boot is still loading when the
// second arrives. The second must return a finished task at once and announce no end; the single
// end counted later belongs to the first.
TEST_F(BootstrapTest, ASecondBootWhileOneIsLoadingRunsNothing)
{
    int ended = 0;
    auto endSubscription = bootstrap->Ended().Subscribe([&](const Platform::Unit&) { ++ended; });
    auto first = bootstrap->Boot();
    auto second = bootstrap->Boot();
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(ended, 0);
    ASSERT_TRUE(RunUntil([&] { return first.IsCompleted(); }));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p1"), 1);
    EXPECT_EQ(ended, 1);
    endSubscription.Dispose();
}

// Either flag is enough to send the events. They are changed between boots of one sequencer, so
// the boot must read them afresh each time rather than keep what it saw when constructed.
TEST_F(BootstrapTest, LoadingEventsAreSentOnlyUnderAFlagAndOnlyForNamedSteps)
{
    struct Case
    {
        const char* name;
        bool stepStatus;
        bool trackingSteps;
        bool sent;
    };
    for (const auto& c : std::vector<Case>{{"both off", false, false, false},
                                           {"step status", true, false, true},
                                           {"tracking steps", false, true, true}})
    {
        SCOPED_TRACE(c.name);
        journal.clear();
        flags->stepStatusEventLogin = c.stepStatus;
        flags->trackingLoadingSteps = c.trackingSteps;
        RunBoot();
        Journal events;
        for (const auto& line : journal)
            if (line.starts_with("event "))
                events.push_back(line);
        if (!c.sent)
            EXPECT_TRUE(events.empty());
        else // "p1" has no event name.
            EXPECT_THAT(events, ElementsAre("event loading_p2 level 7", "event loading_p3 level 7",
                                            "event loading_d1 level 7", "event loading_d2 level 7",
                                            "event loading_b1 level 7", "event loading_b2 level 7"));
    }
}

// In the default list a failing d1 stops the boot's remaining steps; here b1 fails and b2 still
// runs, and the main sequence counts as successful.
TEST_F(BootstrapTest, AFailingBackgroundStepIsLoggedAndTheNextOneRuns)
{
    sequences->throwing["b1"] = [] { throw Platform::InvalidOperationException("broken"); };
    RunBoot();
    EXPECT_THAT(journal, ElementsAre("p1", "p2", "p3", "d1", "d2", "b1", "b2"));
    EXPECT_TRUE(Logged("Background step failed: Step b1"));
    EXPECT_TRUE(Logged("Background sequence Finished"));
    EXPECT_TRUE(Logged("Main sequence successfully finished"));
}

TEST_F(BootstrapTest, MainStepsRunOnePerFrame)
{
    auto boot = bootstrap->Boot();
    Step(); // the boot's own first frame
    EXPECT_TRUE(journal.empty());
    // The second frame must run p1 and stop there, even though p2 is next in the list.
    Step();
    EXPECT_THAT(journal, ElementsAre("p1"));
    // Finishes the boot, so no suspended step is left behind holding pointers to the fakes.
    ASSERT_TRUE(RunUntil([&] { return boot.IsCompleted(); }));
}

} // namespace
