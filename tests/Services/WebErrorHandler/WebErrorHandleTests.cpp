// The server-error policy against fakes of the popup hub, the background tracker, the
// reachability check, analytics and the reboot.

#include "API/RecordingLog.h"
#include "Analytics/GameEventsStub.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/DI/DiContainer.h"
#include "Services/WebErrorHandler/TrackBuildUpdatingRetryCommand.h"
#include "Services/WebErrorHandler/WebErrorHandle.h"
#include "Services/WebErrorHandler/WebErrorHandleInstaller.h"
#include "Support/Fakes/Client/FakeInternetReachability.h"
#include "Support/Fakes/Popups/FakePopupService.h"
#include "Support/LocalizationStub.h"
#include "Support/Tasks/FrameLoop.h"

#include <gtest/gtest.h>

namespace
{

using namespace Drapo::ApplicationLayer::WebErrorHandler;
using Drapo::Api::Popups::PopupBlockerModel;
using Drapo::Client::ServerConnectionErrorEventArgs;

// What happened, in order: "web_error_retry_click", "reboot", "retry", "web error".
using Journal = std::vector<std::string>;

// Returns the key in angle brackets in place of a translation, so a test can tell a text that was
// looked up from a raw key: "UI/Retry" becomes "<UI/Retry>". The two lookups with parameters
// return the bare key.
class KeyLocalization final : public Support::LocalizationStub
{
public:
    Framework::Core::Extensions::AsyncEvent<>& LanguageHasChanged() override { return changed; }
    std::string GetLocalization(const std::string& key) override { return "<" + key + ">"; }
    std::string
    GetLocalizationWithParams(const std::string& key,
                              const Platform::Text::OrderedMap<std::string, std::string>&) override
    {
        return key;
    }
    std::string GetLocalizationWithDefaultParams(const std::string& key,
                                                 const std::vector<std::string>&) override
    {
        return key;
    }
    // LanguageHasChanged returns a reference, so the event has to live as long as this object.
    Framework::Core::Extensions::AsyncEvent<> changed;
};

// Answers from a flag whether an operation overlapped a background period, and keeps the intervals
// it was asked about so that a test can check which times the policy passed on.
class FakeTracker final : public Framework::Core::IBackgroundTimeTracker
{
public:
    void RegisterFocusChange(bool) override {}
    bool HappenedDuringBackgroundPeriod(const Platform::DateTimeOffset& start,
                                        const Platform::DateTimeOffset& finish) override
    {
        asked.emplace_back(start, finish);
        return inBackground;
    }
    bool inBackground = false;
    std::vector<std::pair<Platform::DateTimeOffset, Platform::DateTimeOffset>> asked;
};

// A popup hub that reports a view ready to show popups. With listening set to false the policy
// takes its other path and reboots without a popup.
std::shared_ptr<Support::Fakes::FakePopupService> ListeningPopups()
{
    auto popups = std::make_shared<Support::Fakes::FakePopupService>();
    popups->listening = true;
    return popups;
}

// Writes the reboot into the journal and returns a completed task, so the entry is there as soon
// as the call returns.
class FakeReboot final : public Drapo::Client::Dependencies::IApplicationReboot
{
public:
    explicit FakeReboot(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
    Platform::Task<> RebootAsync() override
    {
        journal->push_back("reboot");
        return Platform::Task<>::CompletedTask();
    }
    std::shared_ptr<Journal> journal;
};

// Writes to the same journal as the reboot fake, which makes the order of the click and the reboot
// visible.
class FakeEvents final : public Drapo::Tests::GameEventsStub
{
public:
    explicit FakeEvents(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
    void TrackWebErrorRetryClick() override { journal->push_back("web_error_retry_click"); }
    std::shared_ptr<Journal> journal;
};

// Builds the policy over fakes that share one journal. A test reports a failure or asks for the
// popup, then reads from the journal what was raised, tracked or rebooted, and from the log which
// reason was given.
class WebErrorHandleTest : public testing::Test
{
protected:
    WebErrorHandleTest()
    {
        // The retry command runs through the executor, which gets the reboot and the analytics
        // from this container. The policy itself is not given the analytics, so without these
        // bindings the click could not be tracked.
        container.Bind<Drapo::Client::Dependencies::IApplicationReboot>().FromInstance(reboot);
        container.Bind<Drapo::Api::Analytics::IGameEventsService>().FromInstance(events);
        container.Bind<Framework::Core::Commands::CommandExecutor>().AsSingle();
        popups->listening = true;
        // The policy also receives the reboot directly, for the case in which no popup view exists
        // and no retry is pressed.
        handle = std::make_shared<WebErrorHandle>(
            popups, container.Resolve<Framework::Core::Commands::CommandExecutor>(),
            std::make_shared<KeyLocalization>(), logger, tracker, internet, reboot);
        handles.push_back(handle->OnWebError().Subscribe([this](const Platform::Unit&)
                                                         { journal->push_back("web error"); }));
        handles.push_back(
            handle->OnRetry().Subscribe([this](const Platform::Unit&) { journal->push_back("retry"); }));
    }
    ~WebErrorHandleTest() override
    {
        // The handlers write through this fixture, so they are detached before its members go. A
        // test may already have released the policy by then, and disposing has to work in that
        // case too.
        for (auto& h : handles)
            h.Dispose();
    }

    // Describes a failed operation that ran for three seconds, from 10:00:00 to 10:00:03. A
    // missing method name stands for a connection that was not opened, so no operation was
    // running.
    static ServerConnectionErrorEventArgs Failure(std::optional<std::string> method,
                                                  std::exception_ptr exception)
    {
        auto start = Platform::DateTimeOffset(2025, 1, 1, 10, 0, 0, Platform::TimeSpan());
        return {"Server operation failed", std::move(exception), std::move(method), start,
                start + Platform::TimeSpan::FromSeconds(3)};
    }
    // An ordinary failure, as opposed to a cancellation, which the policy recognises by its
    // exception type.
    static std::exception_ptr ServerError()
    {
        return std::make_exception_ptr(Platform::InvalidOperationException("the server refused it"));
    }

    // Declared first and so destroyed last: the frame loop outlives the policy, which can have a
    // delayed reboot waiting on it.
    Support::FrameLoop loop;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<Support::Fakes::FakePopupService> popups = ListeningPopups();
    std::shared_ptr<FakeTracker> tracker = std::make_shared<FakeTracker>();
    std::shared_ptr<Support::Fakes::FakeInternetReachability> internet =
        std::make_shared<Support::Fakes::FakeInternetReachability>();
    std::shared_ptr<FakeReboot> reboot = std::make_shared<FakeReboot>(journal);
    std::shared_ptr<FakeEvents> events = std::make_shared<FakeEvents>(journal);
    // Members are initialised in the order of their declaration, so this pair has to stay above
    // the log and the logger that are taken from it.
    std::pair<std::shared_ptr<ServiceTests::RecordingLog>, std::shared_ptr<Platform::ILogger>> recording =
        ServiceTests::RecordingLog::Make();
    std::shared_ptr<ServiceTests::RecordingLog> log = recording.first;
    std::shared_ptr<Platform::ILogger> logger = recording.second;
    Platform::DI::DiContainer container;
    std::shared_ptr<WebErrorHandle> handle;
    std::vector<Platform::Rx::Disposable> handles;
};

// What each failure leads to: nothing, a reboot without a popup, or the popup.
TEST_F(WebErrorHandleTest, EachFailureEndsInNothingARebootOrThePopup)
{
    enum class Outcome
    {
        Nothing,
        Reboot,
        Popup,
    };
    struct Case
    {
        const char* name;
        std::optional<std::string> method;
        bool cancelled;
        bool inBackground;
        bool reachable;
        Outcome outcome;
    };
    // The first two rows would otherwise meet the conditions for a popup or a reboot, so they show
    // that those checks come first. A reboot without a popup needs three things together: an
    // operation that must not be repeated, a background period, and a reachable network. The rows
    // after the reboot drop one of these at a time. "vote" in lower case does not match "Vote" and
    // is treated as retriable.
    const Case cases[] = {
        {"the access check reads its own result", "VerifyAccess", false, true, true, Outcome::Nothing},
        {"a cancellation comes from a reboot or a quit", "Vote", true, true, true, Outcome::Nothing},
        {"a vote across a background period, online again", "Vote", false, true, true, Outcome::Reboot},
        {"a vote across a background period, still offline", "Vote", false, true, false, Outcome::Popup},
        {"a vote in the foreground", "Vote", false, false, true, Outcome::Popup},
        {"a retriable operation across a background period", "GetBalance", false, true, true, Outcome::Popup},
        {"letter case counts", "vote", false, true, true, Outcome::Popup},
        {"a connection that could not be opened", std::nullopt, false, true, true, Outcome::Popup},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // One policy serves all rows, so what the previous row left in the journal, the popup list
        // and the log is removed first. The tracker's intervals are left to add up.
        journal->clear();
        popups->blockers.clear();
        log->Clear();
        tracker->inBackground = c.inBackground;
        internet->reachable = c.reachable;
        auto exception =
            c.cancelled ? std::make_exception_ptr(Platform::OperationCanceledException()) : ServerError();
        // No frame is stepped afterwards: the reboot or the popup has happened by the time Handle
        // returns.
        handle->Handle(Failure(c.method, exception));

        switch (c.outcome)
        {
        case Outcome::Nothing:
            EXPECT_TRUE(journal->empty());
            EXPECT_TRUE(popups->blockers.empty());
            break;
        case Outcome::Reboot:
            // This path raises the retry event, tracks the click and then reboots, just as the
            // popup's button does. "web error" is missing because no popup is raised.
            EXPECT_EQ(*journal, (Journal{"retry", "web_error_retry_click", "reboot"}));
            EXPECT_TRUE(popups->blockers.empty());
            EXPECT_NE(
                log->Text().find("Info: 📡 Hubrix: Non-retriable server operation Vote failed while app "
                                 "was in background and internet is now reachable, therefore rebooting"),
                std::string::npos);
            break;
        case Outcome::Popup:
            EXPECT_EQ(*journal, Journal{"web error"});
            ASSERT_EQ(popups->blockers.size(), 1u);
            // Without a method name the text has two spaces in a row, "Server operation  failed",
            // because the empty name still stands between its separators.
            EXPECT_NE(
                log->Text().find("Info: 📡 Hubrix: Server operation " + c.method.value_or("") +
                                 " failed while being retriable or app was not in background or internet is "
                                 "not reachable, therefore showing offline dialog"),
                std::string::npos);
            break;
        }
        // The log level depends on the kind of failure: a failed access check is a warning, a
        // cancellation is information, and the remaining rows log an error whether they end in a
        // reboot or in the popup.
        if (c.method == "VerifyAccess")
        {
            EXPECT_EQ(log->Of("Info"),
                      std::vector<std::string>{"📡 Hubrix: Failed access verification method, ignoring"});
            EXPECT_EQ(log->Of("Warning"), (std::vector<std::string>{
                                              "📡 Hubrix: Server operation failed",
                                              "📡 Hubrix: InvalidOperationException: the server refused it"}));
            EXPECT_TRUE(log->Of("Error").empty());
        }
        else if (c.cancelled)
        {
            EXPECT_TRUE(log->Of("Error").empty()) << "a cancellation is no error";
            EXPECT_TRUE(log->Of("Exception").empty());
            const auto info = log->Of("Info");
            // The first line is the message of the failure and the second describes the exception,
            // so a cancellation can still be traced without an error entry.
            ASSERT_EQ(info.size(), 2u);
            EXPECT_EQ(info[0], "📡 Hubrix: Server operation failed");
            EXPECT_NE(info[1].find("OperationCanceledException"), std::string::npos) << info[1];
        }
        else
        {
            EXPECT_EQ(log->Of("Error"), std::vector<std::string>{"📡 Hubrix: Server operation failed"});
        }
    }
    // The interval asked about is the operation's.
    ASSERT_FALSE(tracker->asked.empty());
    // The failures in the table share the same start and length, so the last recorded interval is
    // enough to show that the operation's own times were passed on.
    EXPECT_EQ(tracker->asked.back().second - tracker->asked.back().first, Platform::TimeSpan::FromSeconds(3));
}

// The popup's texts; closing it reboots exactly as its button does, once; every popup raises
// OnWebError, a direct call as well.
TEST_F(WebErrorHandleTest, LeavingThePopupEitherWayRebootsOnce)
{
    // Called directly, with no failure before it. The brackets in the expected texts show that
    // they came from the localization.
    handle->ShowReloadPopup();
    ASSERT_EQ(popups->blockers.size(), 1u);
    const auto& model = popups->blockers[0];
    EXPECT_EQ(model.Description(), "<UI/OfflineStatus>");
    EXPECT_EQ(model.Explanation(), "<UI/CheckInternetConnection>");
    EXPECT_EQ(model.ButtonLabel(), "<UI/Retry>");
    EXPECT_EQ(model.Color(), PopupBlockerModel::PopupColor::Yellow);
    EXPECT_EQ(*journal, Journal{"web error"});

    // Close and Action each return a callback, and the second pair of parentheses runs it. The
    // first one run starts the reboot, and the two after it add nothing to the journal.
    popups->executors[0]->Close()();
    popups->executors[0]->Action()();
    popups->executors[0]->Close()();
    EXPECT_EQ(*journal, (Journal{"web error", "retry", "web_error_retry_click", "reboot"}));

    journal->clear();
    // Opens two popups at once, one from a failure and one from a direct call, to show that the
    // limit of one reboot belongs to a popup and not to the policy.
    handle->Handle(Failure("GetBalance", ServerError()));
    handle->ShowReloadPopup();
    // Clearing the journal leaves the popup fake's lists alone, so the new popups are at indexes 1
    // and 2 after the one from the first part.
    ASSERT_EQ(popups->callbacks.size(), 3u);
    // The later popup is answered first. Each still runs its own full sequence, so the journal
    // ends up with two reboots.
    popups->executors[2]->Action()();
    popups->executors[1]->Close()();
    EXPECT_EQ(*journal, (Journal{"web error", "web error", "retry", "web_error_retry_click", "reboot",
                                 "retry", "web_error_retry_click", "reboot"}));
}

// With no popup view nothing would ever reboot: an error line and a direct reboot, the next one
// no sooner than 10 s of real time after it; requests meanwhile join the waiting one.
TEST_F(WebErrorHandleTest, WithoutAPopupViewItRebootsDirectlyAtMostOnceIn10Seconds)
{
    popups->listening = false;
    handle->ShowReloadPopup();
    // "retry" and the tracked click are absent, since nobody pressed anything. The web error is
    // still raised, and it comes before the reboot.
    EXPECT_EQ(*journal, (Journal{"web error", "reboot"}));
    EXPECT_EQ(log->Of("Error"),
              std::vector<std::string>{
                  "📡 Hubrix: No popup view shows the offline popup, therefore rebooting without it"});

    journal->clear();
    // Four seconds after the first reboot two more requests arrive. Each raises its web error at
    // once, but both share one waiting reboot.
    loop.Step(4000);
    handle->ShowReloadPopup();
    handle->Handle(Failure("GetBalance", ServerError()));
    EXPECT_EQ(*journal, (Journal{"web error", "web error"}));
    // Now 4000 + 5000 = 9000 ms have passed since the reboot, one second short of the limit, so
    // the journal keeps its two entries.
    loop.Step(5000);
    EXPECT_EQ(journal->size(), 2u);
    // The last second completes the 10,000 ms, counted from the previous reboot and not from the
    // requests. One reboot follows for the two requests.
    loop.Step(1000);
    EXPECT_EQ(*journal, (Journal{"web error", "web error", "reboot"}));

    // A policy that goes ends the reboot it was waiting for.
    journal->clear();
    // This request comes right after a reboot, so it has to wait again.
    handle->ShowReloadPopup();
    handle.reset();
    // Twenty seconds is twice the waiting time, so a reboot that had outlived the policy would
    // have shown up in the journal.
    loop.Step(20'000);
    EXPECT_EQ(*journal, Journal{"web error"});
}

TEST_F(WebErrorHandleTest, InstallerBindsOnePolicyAndItsCommandRuns)
{
    // The fixture has already bound the executor, the reboot and the analytics. These are the
    // other dependencies that the installed policy needs.
    container.Bind<Drapo::Api::Popups::IPopupService>().FromInstance(popups);
    container.Bind<Drapo::Api::Localization::ILocalization>().FromInstance(
        std::make_shared<KeyLocalization>());
    container.Bind<Platform::ILogger>().FromInstance(logger);
    container.Bind<Framework::Core::IBackgroundTimeTracker>().FromInstance(tracker);
    container.Bind<Drapo::Client::Dependencies::IInternetReachability>().FromInstance(internet);
    container.Install<WebErrorHandleInstaller>();
    auto bound = container.Resolve<Drapo::Api::WebErrorHandler::IWebErrorHandle>();
    // Both lookups have to give the same object, because the handlers and the time of the last
    // reboot belong to one policy.
    EXPECT_EQ(bound, container.Resolve<Drapo::Api::WebErrorHandler::IWebErrorHandle>());
    EXPECT_NE(dynamic_cast<WebErrorHandle*>(bound.get()), nullptr);
    bound->ShowReloadPopup();
    popups->PressAction();
    // The bound policy is a different object from the fixture's own, so the fixture's handlers
    // hear nothing of it. The reboot still reaches this journal because both policies use the same
    // reboot fake.
    EXPECT_EQ(journal->back(), "reboot");
}

} // namespace
