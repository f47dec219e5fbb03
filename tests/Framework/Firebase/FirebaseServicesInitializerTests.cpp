/*
 * Drives FirebaseServicesInitializer with scripted collaborators and checks the order in which it
 * touches them. The fixture lends one journal to the app, the crash sink and the services, while a
 * recording handler keeps the log, so a test can compare both after a step. A passed dependency
 * check switches crash reporting on and then lets the queued services install one after another; a
 * failed one leaves them queued. Setting hold on the app or a service leaves its task open until
 * the test completes it through pending, which shows the state between two steps. The last test
 * uses MobileFirebaseApp instead of the scripted app and advances frames to let the check end.
 */
#include "Drapo/Shared/Models/Common/Bidirectional/DeviceTypes.h"
#include "Framework/Firebase/FirebaseServicesInitializer.h"
#include "Framework/Firebase/MobileFirebaseApp.h"
#include "Platform/Sdk/Firebase/FirebaseApp.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Support/FrameworkTestSupport.h"
#include "Support/ScopedSetting.h"
#include "Support/Tasks/FrameLoop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using Drapo::Api::Firebase::FirebaseAppDependencyStatus;
using Framework::Firebase::FirebaseServicesInitializer;
using testing::ElementsAre;
using testing::HasSubstr;

// Everything the start-up touches writes one entry into the journal, so that a test reads the
// order across the collaborators.
using Journal = std::vector<std::string>;

// A dependency check whose answer the test chooses. Its fields are read when
// CheckAndFixDependencies is called, so they must be set before Initialize.
class ScriptedApp final : public Drapo::Api::Firebase::IFirebaseApp
{
public:
    explicit ScriptedApp(Journal& journal) : _journal(journal) {}

    Platform::Task<FirebaseAppDependencyStatus> CheckAndFixDependencies() override
    {
        _journal.push_back("check");
        if (!hold)
            return Platform::Task<FirebaseAppDependencyStatus>::FromResult(status);
        // A new source replaces any earlier one, so a held check has to be completed before the
        // next one starts. Until a held check has been called, pending is empty and must not be
        // dereferenced.
        pending.emplace();
        return pending->Task();
    }
    void SetDebugLogLevel() override { _journal.push_back("debug log level"); }

    // Used by a check that is not held; a held one answers with the value the test gives to
    // SetResult.
    FirebaseAppDependencyStatus status = FirebaseAppDependencyStatus::Available;
    bool hold = false;
    std::optional<Platform::TaskCompletionSource<FirebaseAppDependencyStatus>> pending;

private:
    Journal& _journal;
};

// Writes to the same journal as the app and the services, which is what lets a test prove that
// crash reporting comes on before the first installation.
class RecordingCrashSink final : public Framework::Logger::ICrashlyticsLogger
{
public:
    explicit RecordingCrashSink(Journal& journal) : _journal(journal) {}
    void SetUserId(const std::string& id) override { _journal.push_back("sink user " + id); }
    bool Enable() override
    {
        enabled = true;
        _journal.push_back("sink enabled");
        return true;
    }
    // Stays false until Enable runs, so the failed-check test can show that the sink was left
    // alone.
    bool enabled = false;

private:
    Journal& _journal;
};

class FixedDevice final : public Framework::Device::IDeviceInformationProvider
{
public:
    Framework::Device::DeviceInformation DeviceInformation() override
    {
        // The id comes back in the journal: "device-7" here is what makes the entry "sink user
        // device-7".
        return {"device-7", Drapo::Shared::Models::Users::Bidirectional::DeviceType::Android,
                Drapo::Shared::Models::Common::Bidirectional::DeviceTypes::Android};
    }
};

// A service whose installation a test may hold open or make fail.
class ScriptedService final : public Drapo::Api::Firebase::IFirebaseService
{
public:
    ScriptedService(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

    Platform::Task<> Install() override
    {
        // Written before the outcome is chosen, so an "install ..." entry proves that an
        // installation started, not that it finished.
        _journal.push_back("install " + _name);
        // Takes precedence over hold. The error travels in the returned task and is not thrown out
        // of Install, so the initializer meets it when it awaits the task.
        if (fail)
            return Platform::Task<>::FromException(std::make_exception_ptr(Platform::IOException("install broke")));
        if (!hold)
            return Platform::Task<>::CompletedTask();
        pending.emplace();
        return pending->Task();
    }

    bool hold = false;
    bool fail = false;
    std::optional<Platform::TaskCompletionSource<>> pending;

private:
    Journal& _journal;
    std::string _name;
};

class FirebaseStartUpTest : public Support::FrameLoopTest
{
protected:
    // The shared pointer lets a test keep its own handle on the service, to set hold or fail
    // before the run and to complete pending during it.
    std::shared_ptr<ScriptedService> Service(const std::string& name)
    {
        return std::make_shared<ScriptedService>(journal, name);
    }
    // The start-up's own lines, without their tag.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        const std::string tag = std::string(FirebaseServicesInitializer::LogTag) + ": ";
        // Takes the level up to the first colon and joins it to the text behind the tag: with a
        // tag "T: ", the line "Log: T: ready" becomes "Log: ready". Lines without the tag are
        // dropped, so what others write to the same handler does not disturb the exact
        // comparisons.
        for (const auto& line : handler->Lines())
            if (auto at = line.find(tag); at != std::string::npos)
                lines.push_back(line.substr(0, line.find(':')) + ": " + line.substr(at + tag.size()));
        return lines;
    }

    // Must stay above the doubles that hold a reference to it: members are built in this order and
    // destroyed in reverse, so the journal outlives them.
    Journal journal;
    std::shared_ptr<ScriptedApp> app = std::make_shared<ScriptedApp>(journal);
    std::shared_ptr<Support::FakeCrashlytics> crashlytics = std::make_shared<Support::FakeCrashlytics>();
    std::shared_ptr<RecordingCrashSink> sink = std::make_shared<RecordingCrashSink>(journal);
    std::shared_ptr<Support::RecordingHandler> handler = std::make_shared<Support::RecordingHandler>();
    // Comes last because its construction uses the app, crashlytics, sink and handler declared
    // above.
    std::shared_ptr<FirebaseServicesInitializer> initializer = std::make_shared<FirebaseServicesInitializer>(
        app, crashlytics, std::make_shared<Platform::Logger>(handler), sink, std::make_shared<FixedDevice>());
};

TEST_F(FirebaseStartUpTest, AServiceRegisteredBeforeTheCheckIsInstalledAfterCrashReportingIsOn)
{
    auto remoteConfig = Service("remote config");
    // The returned task covers the registration and an attempt at a run, not the installation: it
    // completes here although the service is still queued.
    auto registration = initializer->AddInstaller(remoteConfig);
    EXPECT_TRUE(registration.IsCompletedSuccessfully()) << "runs are locked until a check passes";
    EXPECT_TRUE(journal.empty());

    auto initialization = initializer->Initialize();
    ASSERT_TRUE(initialization.IsCompletedSuccessfully());
    EXPECT_THAT(journal, ElementsAre("check", "debug log level", "sink enabled", "sink user device-7",
                                     "install remote config"));
    EXPECT_THAT(crashlytics->Calls(), ElementsAre("collection: on", "log: init"));
    // "Initializing dependent Firebase services" appears twice. The registration already tries a
    // run, which leaves at once because no check has passed; the run after the check finds the one
    // queued service and installs it.
    EXPECT_THAT(Lines(), ElementsAre("Log: Initiated Firebase App initialization",
                                     "Log: Registered dependent service ScriptedService for initialization",
                                     "Log: Initializing dependent Firebase services",
                                     "Log: Asynchronous Firebase initialization in progress, will retry after it, exiting now",
                                     "Log: CheckAndFixDependenciesAsync complete, proceeding with custom calls",
                                     "Log: Enabling Crashlytics logger",
                                     "Log: IsCrashlyticsCollectionEnabled flag status: True",
                                     "Log: Initializing dependent Firebase services",
                                     "Log: 1 dependent services should be initialized",
                                     "Log: Initializing dependent service ScriptedService",
                                     "Log: Finished dependent services initialization"));

    // The boot runs again after a reboot: the check and the crash-reporting calls repeat.
    journal.clear();
    // The first run emptied the queue, so this one passes the check again but has no service to
    // install a second time.
    ASSERT_TRUE(initializer->Initialize().IsCompletedSuccessfully());
    EXPECT_THAT(journal, ElementsAre("check", "debug log level", "sink enabled", "sink user device-7"));
    // The last line is the closing "Finished ..." line, so the count of services stands at size -
    // 2.
    EXPECT_EQ(Lines()[Lines().size() - 2], "Log: 0 dependent services should be initialized");
    EXPECT_FALSE(initializer->InitializationFailed());
}

TEST_F(FirebaseStartUpTest, AFailedCheckNamesItsStatusKeepsCrashReportingOffAndInstallsNothingUntilACheckPasses)
{
    app->status = FirebaseAppDependencyStatus::UnavailableUpdateRequired;
    // A failed check does not fault the task. A caller has to ask InitializationFailed to learn of
    // it.
    ASSERT_TRUE(initializer->Initialize().IsCompletedSuccessfully()) << "the boot goes on";
    EXPECT_TRUE(initializer->InitializationFailed());
    EXPECT_THAT(Lines(), testing::Contains("Error: Could not resolve all Firebase dependencies: UnavailableUpdateRequired"));
    EXPECT_TRUE(crashlytics->Calls().empty());
    EXPECT_FALSE(sink->enabled);

    auto late = Service("messaging");
    EXPECT_TRUE(initializer->AddInstaller(late).IsCompletedSuccessfully());
    EXPECT_THAT(journal, ElementsAre("check")) << "queued, never installed in this boot";

    // The service queued during the failed boot is still waiting, and this second check releases
    // it.
    app->status = FirebaseAppDependencyStatus::Available;
    ASSERT_TRUE(initializer->Initialize().IsCompletedSuccessfully());
    // The journal was not cleared and also holds both checks and the crash-reporting entries, so
    // the test looks for the one entry instead of comparing the whole list.
    EXPECT_THAT(journal, testing::Contains("install messaging"));
    // The flag therefore tells that some check has failed, not that the latest one did.
    EXPECT_TRUE(initializer->InitializationFailed()) << "a failure is never forgotten";
}

TEST_F(FirebaseStartUpTest, InstallsWaitForTheCheckAndRunOneAtATimeWithLateRegistrationsJoiningTheRun)
{
    // Keeps the check open, so that the journal can be read while the initializer is still waiting
    // for its answer.
    app->hold = true;
    auto first = Service("first");
    first->hold = true;
    auto second = Service("second");
    EXPECT_TRUE(initializer->AddInstaller(first).IsCompleted());
    EXPECT_TRUE(initializer->AddInstaller(second).IsCompleted());

    auto initialization = initializer->Initialize();
    EXPECT_THAT(journal, ElementsAre("check")) << "nothing is installed before the check answers";
    // The initializer continues inside this call: the next line already sees the first
    // installation, with no frame advanced in between.
    app->pending->SetResult(FirebaseAppDependencyStatus::Available);
    EXPECT_EQ(journal.back(), "install first");
    EXPECT_FALSE(initialization.IsCompleted());

    // Registered while an installation is awaited: queued behind the others, in this same run.
    EXPECT_TRUE(initializer->AddInstaller(Service("third")).IsCompleted());
    EXPECT_TRUE(initializer->AddInstaller(Service("fourth")).IsCompleted());
    EXPECT_EQ(journal.back(), "install first") << "one installation at a time";

    // The other three services are not held, so completing the first one lets the rest of the
    // queue and Initialize itself finish within this call.
    first->pending->SetResult();
    ASSERT_TRUE(initialization.IsCompletedSuccessfully());
    EXPECT_THAT(std::vector<std::string>(journal.end() - 4, journal.end()),
                ElementsAre("install first", "install second", "install third", "install fourth"));
    // The registrations during the run asked for a further run, which finds nothing left.
    auto lines = Lines();
    // Two closing lines follow one count of zero because the further run ends before the run that
    // led to it writes its own closing line.
    EXPECT_THAT(std::vector<std::string>(lines.end() - 3, lines.end()),
                ElementsAre("Log: 0 dependent services should be initialized",
                            "Log: Finished dependent services initialization",
                            "Log: Finished dependent services initialization"));
}

TEST_F(FirebaseStartUpTest, AnInstallThatFailsFailsTheRunAndLeavesTheQueueLockedUntilTheNextPassedCheck)
{
    auto broken = Service("broken");
    broken->fail = true;
    auto waiting = Service("waiting");
    // Queued in front of the waiting service, so the failure strikes while another installation is
    // still due.
    EXPECT_TRUE(initializer->AddInstaller(broken).IsCompleted());
    EXPECT_TRUE(initializer->AddInstaller(waiting).IsCompleted());

    auto initialization = initializer->Initialize();
    // Unlike a failed check, a failed installation reaches the caller as a faulted task that
    // carries the service's exception.
    ASSERT_TRUE(initialization.IsFaulted());
    EXPECT_THAT(Platform::DescribeException(initialization.Exception()), HasSubstr("install broke"));
    EXPECT_EQ(journal.back(), "install broken") << "the run ended at the failure";

    // Registering still succeeds after the failure, but it starts no installation: the passed
    // check no longer counts.
    EXPECT_TRUE(initializer->AddInstaller(Service("late")).IsCompletedSuccessfully());
    EXPECT_EQ(journal.back(), "install broken");

    // The broken service still has fail set, so trying it again would fault this call too. That it
    // succeeds shows that the failed service has left the queue, while the waiting one kept its
    // place before the late one.
    ASSERT_TRUE(initializer->Initialize().IsCompletedSuccessfully());
    EXPECT_THAT(std::vector<std::string>(journal.end() - 2, journal.end()), ElementsAre("install waiting", "install late"));
}

// The SDK's check may fail instead of answering: the wrapper makes that a failed check.
TEST_F(FirebaseStartUpTest, ACheckThatFailsIsTheStatusUnavailableOther)
{
    // The configured check ends in an exception after two seconds. The exception decides the
    // outcome although the status beside it says Available.
    Platform::Sdk::Firebase::FirebaseApp::SetDependencyCheck(
        {Platform::Sdk::Firebase::DependencyStatus::Available,
         std::make_exception_ptr(Platform::IOException("play services gone")), Platform::TimeSpan::FromSeconds(2)});
    // Sends what goes to the default logger into the fixture's handler, so that Lines() also works
    // for the initializer built below, which does not use the fixture's own logger.
    Support::ScopedLogHandler logged(handler);
    auto withWrapper = std::make_shared<FirebaseServicesInitializer>(
        std::make_shared<Framework::Firebase::MobileFirebaseApp>(), crashlytics, Platform::DefaultLoggerShared(), sink,
        std::make_shared<FixedDevice>());

    auto initialization = withWrapper->Initialize();
    // The two batches enclose the two-second delay: the check is still open after 120 frames and
    // done by 130. A different frame length in the fixture would need other counts.
    Frames(120);
    ASSERT_FALSE(initialization.IsCompleted()) << "the check takes its two seconds";
    Frames(10);
    ASSERT_TRUE(initialization.IsCompletedSuccessfully());
    EXPECT_TRUE(withWrapper->InitializationFailed());
    EXPECT_THAT(Lines(), testing::Contains("Error: Could not resolve all Firebase dependencies: UnavailableOther"));
    EXPECT_TRUE(crashlytics->Calls().empty());
    // Searches the raw lines because Lines() keeps just those with the initializer's tag, and this
    // text carries the exception behind the status.
    EXPECT_THAT(handler->Lines(), testing::Contains(HasSubstr("The dependency check failed: System.IO.IOException: play services gone")));
}

} // namespace
