/*
 * Tests the handlers a log line passes through, first one by one and then joined together by
 * LoggerInstaller. The parts run against recording fakes, whose text lists show what arrived and
 * in which order; the helpers for failures and for lines feed them. The tests of LoggerExtensions
 * and of the installer also read the crash records from a data folder, because some reports go
 * there without passing through a handler. Tests that involve the default logger swap its handler
 * for their own duration, since it is shared by the whole process.
 */
#include "Framework/Core/Web/WebRequestException.h"
#include "Framework/Firebase/FirebaseServiceLocator.h"
#include "Framework/Logger/CompositeLogHandler.h"
#include "Framework/Logger/CrashlyticsLogger.h"
#include "Framework/Logger/ExceptionText.h"
#include "Framework/Logger/FileLogger.h"
#include "Framework/Logger/ICrashlyticsLogger.h"
#include "Framework/Logger/ILogFiles.h"
#include "Framework/Logger/LogCatcherHandler.h"
#include "Framework/Logger/LoggerExtensions.h"
#include "Framework/Logger/LoggerInstaller.h"
#include "Framework/Logger/LudorLogger.h"
#include "Framework/Logger/NullLoggerProvider.h"
#include "Framework/Logger/TraceException.h"
#include "Framework/Logger/WarningException.h"
#include "Platform/DI/DiContainer.h"
#include "Support/FrameworkTestSupport.h"
#include "Support/ScopedSetting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Framework::Logger;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

class NamedContext final : public Platform::ILogContext
{
public:
    std::string LogContextName() const override { return "Closet"; }
};

// Builds the exception without throwing it, as the handlers take a pointer to one.
std::exception_ptr Failure(const std::string& message)
{
    return std::make_exception_ptr(Platform::InvalidOperationException(message));
}

void LogLine(Platform::ILogHandler& handler, Platform::LogType type, const std::string& text,
             const Platform::ILogContext* context = nullptr)
{
    const std::string args[] = {text};
    handler.LogFormat(type, context, "{0}", args);
}

// The broken handler comes first in the list, so the second gets its lines only if the composite
// catches the failure and goes on. Both kinds of call fail once, giving two reports; each carries
// the handler's own error and not the message being logged.
TEST(CompositeLogHandlerTest, AFailingHandlerIsReportedAndTheOthersStillGetTheLine)
{
    auto crashlytics = std::make_shared<Support::FakeCrashlytics>();
    auto broken = std::make_shared<Support::RecordingHandler>();
    broken->throwOnCall = true;
    auto next = std::make_shared<Support::RecordingHandler>();
    CompositeLogHandler composite(crashlytics, {broken, next});

    LogLine(composite, Platform::LogType::Warning, "one");
    composite.LogException(Failure("two"), nullptr);

    EXPECT_THAT(next->Lines(), ElementsAre("Warning: one", "Exception: InvalidOperationException: two"));
    EXPECT_THAT(crashlytics->Calls(), ElementsAre("exception: InvalidOperationException: handler broke",
                                                  "exception: InvalidOperationException: handler broke"))
        << "reported straight to the crash reporter, with no crash sink in the chain to enable";
}

// Enabling is a gate and not a queue: what arrives earlier is dropped, the user's id included.
// Once enabled, the sink still passes over plain lines, even errors, and WarningException, but it
// does record a TraceException.
TEST(CrashlyticsLoggerTest, RecordsOnlyOnceEnabledAndNeverWarningsOrLines)
{
    auto crashlytics = std::make_shared<Support::FakeCrashlytics>();
    CrashlyticsLogger sink(crashlytics);

    sink.LogException(Failure("before"), nullptr);
    sink.SetUserId("device-1");
    EXPECT_THAT(crashlytics->Calls(), IsEmpty()) << "nothing is kept for later either";

    // From here the sink forwards; the exception and the id given before this call do not appear
    // in the list below.
    EXPECT_TRUE(sink.Enable());
    LogLine(sink, Platform::LogType::Error, "plain line");
    sink.LogException(std::make_exception_ptr(WarningException("soft", nullptr)), nullptr);
    sink.LogException(std::make_exception_ptr(TraceException("trace")), nullptr);
    sink.LogException(Failure("after"), nullptr);
    sink.SetUserId("42");
    EXPECT_THAT(crashlytics->Calls(), ElementsAre("exception: TraceException: trace",
                                                  "exception: InvalidOperationException: after", "user: 42"));
}

// A scope holds what was logged between its creation and its disposal. "hello" reaches only the
// first, the traced exception both, and "late" only the second. A TraceException is captured here
// although the log file leaves it out.
TEST(LogCatcherHandlerTest, OpenScopesGetTheSameTextsInOrderAndKeepThemAfterDisposal)
{
    auto catcher = std::make_shared<LogCatcherHandler>();
    LogLine(*catcher, Platform::LogType::Log, "before any scope");
    auto first = catcher->CreateScope();
    const NamedContext context;
    LogLine(*catcher, Platform::LogType::Warning, "hello", &context);
    auto second = catcher->CreateScope();
    catcher->LogException(std::make_exception_ptr(TraceException("traced")), nullptr);
    // Stops the first scope from collecting but does not clear it: its messages are read
    // afterwards.
    first->Dispose();
    LogLine(*catcher, Platform::LogType::Log, "late");

    EXPECT_THAT(first->GetMessages(),
                ElementsAre("[Closet] hello", "Framework.Logger.TraceException: traced"));
    EXPECT_THAT(second->GetMessages(), ElementsAre("Framework.Logger.TraceException: traced", "late"));
}

// The text is the type, a colon and the message. An inner exception follows an arrow, and an end
// marker stands on a line of its own.
TEST(ExceptionTextTest, InnerExceptionsWebRequestsAndEmptyMessages)
{
    const auto inner =
        std::make_exception_ptr(Framework::Core::Web::WebRequestException("HTTP/1.1 404 Not Found", 404));
    const auto outer = std::make_exception_ptr(Platform::TimeoutException("gave up", inner));
    EXPECT_EQ(
        ExceptionText(outer),
        "System.TimeoutException: gave up ---> Framework.Core.Web.WebRequestException: HTTP/1.1 404 Not Found"
        " :: Response code: 404\n   --- End of inner exception stack trace ---");
    // With an empty message the colon goes too, but the response code is written even when it is
    // 0.
    EXPECT_EQ(ExceptionText(std::make_exception_ptr(Framework::Core::Web::WebRequestException("", 0))),
              "Framework.Core.Web.WebRequestException :: Response code: 0");
    EXPECT_EQ(ExceptionText(std::make_exception_ptr(Platform::ArgumentException(""))),
              "System.ArgumentException");
    // A message carrying a server's text stays on its line; the block's own lines follow.
    EXPECT_EQ(ExceptionText(std::make_exception_ptr(
                  Platform::TimeoutException("bye\n2024-01-15 10:00:00.000 ERROR forged", inner))),
              "System.TimeoutException: bye\\n2024-01-15 10:00:00.000 ERROR forged ---> "
              "Framework.Core.Web.WebRequestException: HTTP/1.1 404 Not Found :: Response code: 404\n"
              "   --- End of inner exception stack trace ---");
}

// The logger has the recording handler as its only one, so anything found in the crash records
// came there by another way. `handler` must stay above `logger`, which is built from it.
class ErrorShapesTest : public testing::Test
{
protected:
    Support::DataFolder data;
    std::shared_ptr<Support::RecordingHandler> handler = std::make_shared<Support::RecordingHandler>();
    Platform::Logger logger{handler};
};

// A warning is split in two lines, the message and then the exception's type and text, each with
// the tag when one is given. The exception never travels as an exception, and no breadcrumb is
// left.
TEST_F(ErrorShapesTest, WarningExceptionWritesTwoWarningLinesAndNothingElse)
{
    LoggerExtensions::LogWarningException(&logger, "Shop", Failure("no stock"), "Buying failed");
    LoggerExtensions::LogWarningException(&logger, Failure("again"), "Plain");
    EXPECT_THAT(handler->Lines(), ElementsAre("Warning: Shop: Buying failed",
                                              "Warning: Shop: InvalidOperationException: no stock",
                                              "Warning: Plain", "Warning: InvalidOperationException: again"));
    EXPECT_EQ(data.CrashRecords(), "");
}

// The order is part of the contract: the error line, then the original exception, then a
// TraceException that joins the tag, the message and the exception's text into one string.
TEST_F(ErrorShapesTest, ErrorExceptionSendsTheBreadcrumbTheLineTheExceptionAndTheTrace)
{
    LoggerExtensions::LogErrorException(
        &logger, "Images",
        std::make_exception_ptr(Framework::Core::Web::WebRequestException("HTTP/1.1 500 Oops", 500, "body")),
        "Download failed");
    LoggerExtensions::LogErrorException(&logger, Failure("bad state"), "Untagged");

    EXPECT_THAT(handler->Lines(),
                ElementsAre("Error: Images: Download failed",
                            "Exception: WebRequestException: HTTP/1.1 500 Oops",
                            "Exception: TraceException: Images: Download failed :: HTTP/1.1 500 Oops :: ",
                            "Error: Untagged", "Exception: InvalidOperationException: bad state",
                            "Exception: TraceException: Untagged :: bad state :: "));
    // The breadcrumb holds the message without its tag: "Download failed", not "Images: Download
    // failed".
    const std::string records = data.CrashRecords();
    EXPECT_THAT(records, HasSubstr(" log: Download failed\n"))
        << "the breadcrumb goes out with no sink enabled";
    EXPECT_THAT(records, HasSubstr(" log: Untagged\n"));
    // The exceptions went only to the recording handler, as no crash sink is attached to this
    // logger.
    EXPECT_THAT(records, testing::Not(HasSubstr("exception"))) << records;
}

TEST_F(ErrorShapesTest, ANullLoggerIsTheDefaultLogger)
{
    // Sends the default logger's lines to the recorder; a null logger falls back to it, so the
    // lines would otherwise miss the list checked below.
    Support::ScopedLogHandler logged(handler);
    LoggerExtensions::LogWarning(nullptr, "careful");
    LoggerExtensions::LogError(nullptr, "broken");
    EXPECT_THAT(handler->Lines(), ElementsAre("Warning: careful", "Error: broken"));
}

TEST(LudorLoggerTest, LevelsMapToLinesAndAnExceptionFollowsItsLine)
{
    auto handler = std::make_shared<Support::RecordingHandler>();
    Support::ScopedLogHandler logged(handler);
    LudorLogger logger("Hub");
    // Ignores the exception it is given, so the text of the failure can reach the output only
    // through the separate exception call.
    const auto format = [](const std::string& state, const std::exception_ptr&) { return state; };
    // None is the highest level by name but means no logging, so it is dropped together with the
    // two lowest.
    for (LogLevel level : {LogLevel::Trace, LogLevel::Debug, LogLevel::None})
        logger.Log(level, {}, std::string("dropped"), nullptr, format);
    logger.Log(LogLevel::Information, {}, std::string("info"), nullptr, format);
    // Critical has no line type of its own and comes out as an error, followed by its exception.
    logger.Log(LogLevel::Critical, {}, std::string("down"), Failure("socket"), format);

    EXPECT_THAT(handler->Lines(), ElementsAre("Log: Hub: info", "Error: Hub: down",
                                              "Exception: InvalidOperationException: socket"));
    EXPECT_FALSE(logger.IsEnabled(LogLevel::Debug));
    // The null provider's loggers are off even at the level that the other logger writes as an
    // error.
    EXPECT_FALSE(NullLoggerProvider().CreateLogger("Hub")->IsEnabled(LogLevel::Critical));
}

TEST(LoggerInstallerTest, RoutesTheDefaultLoggerThroughCrashSinkFileAndCapture)
{
    // The installer routes the default logger through its sinks; the test's end undoes it.
    Support::ScopedLogHandler kept(Platform::DefaultLogger().Handler());
    // Built before the container and so destroyed after it: the folder is still there while the
    // installed sinks are taken down.
    Support::DataFolder data;
    {
        Platform::DI::DiContainer container;
        container.Install<LoggerInstaller>();
        auto logFiles = container.Resolve<ILogFiles>();
        auto catcher = container.Resolve<ILogCatcher>();
        auto crashSink = container.Resolve<ICrashlyticsLogger>();
        // Compares addresses: the container must hand out the default logger itself, so that lines
        // logged through either one take the same route.
        EXPECT_EQ(container.Resolve<Platform::ILogger>().get(), &Platform::DefaultLogger());
        // Loggers from the installed provider are disabled even for errors, so nothing written
        // through them gets to the sinks.
        EXPECT_FALSE(container.Resolve<ILoggerProvider>()->CreateLogger("x")->IsEnabled(LogLevel::Error));

        // Opened before the first line, because a scope gets nothing that was logged earlier.
        auto scope = catcher->CreateScope();
        Platform::DefaultLogger().LogWarning("Boot", "slow start");
        // Logged while the crash sink is still off. It has to show up in the capture and stay out
        // of the crash records for good.
        Platform::DefaultLogger().LogException(Failure("before enable"));
        crashSink->Enable();
        crashSink->SetUserId("device-7");
        // The sink is on by now, yet this one is still kept from the crash records because of its
        // type; the file and the capture do get it.
        Platform::DefaultLogger().LogException(std::make_exception_ptr(WarningException("soft", nullptr)));
        Platform::DefaultLogger().LogException(Failure("after enable"));

        EXPECT_THAT(scope->GetMessages(),
                    ElementsAre("Boot: slow start", "System.InvalidOperationException: before enable",
                                "Framework.Logger.WarningException: soft",
                                "System.InvalidOperationException: after enable"));
        // The export is read from the same object that the installer put behind the default
        // logger, which shows that the lines went through to the file.
        const std::string log = logFiles->ExportForSupport();
        EXPECT_THAT(log, HasSubstr(" WARN  Boot: slow start\n"));
        EXPECT_THAT(log, HasSubstr(" ERROR Framework.Logger.WarningException: soft\n"));
        const std::string records = data.CrashRecords();
        EXPECT_THAT(records, HasSubstr(" user: device-7\n"));
        EXPECT_THAT(records, HasSubstr(" exception: System.InvalidOperationException: after enable\n"));
        // Enabling the sink must not bring back what came before it, and a warning must not count
        // as a crash.
        EXPECT_THAT(records, testing::Not(HasSubstr("before enable")));
        EXPECT_THAT(records, testing::Not(HasSubstr("soft")));
    }
}

} // namespace
