#include "Framework/Core/AssetResources/Assets.h"
#include "Framework/Core/Async/IAsyncLocker.h"
#include "Framework/Core/BackgroundTimeTracker.h"
#include "Framework/Core/DeploymentEnvironment.h"
#include "Framework/Core/IGameServices/GameServices.h"
#include "Framework/Core/InstallerExtensions.h"
#include "Framework/Core/LoggerExtensions.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Text/CultureInfo.h"
#include "Support/Engine/EngineLoop.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Engine/ScopedEngineSettings.h"
#include "Support/Text/CultureScope.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace Engine = Platform::Engine;
using namespace Framework::Core;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::DateTimeOffset;
using Platform::TimeSpan;

namespace
{

std::string Describe(const std::vector<Support::LoggedLine>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += std::string(Platform::LogTypeName(line.type)) + ": " + line.text + "\n";
    return text;
}

TEST(AssetsTest, OneUnloadAtATime)
{
    Support::EngineLoop loop;
    Support::LogCapture capture;
    Platform::DI::DiContainer container;
    EXPECT_EQ(&InstallerExtensions::BindAssets(container), &container);
    auto assets = container.Resolve<AssetResources::IAssets>();
    EXPECT_EQ(assets, container.Resolve<AssetResources::IAssets>());

    // Two low-memory events in one frame: the second finds the first unload running.
    assets->UnloadUnused();
    assets->UnloadUnused();
    loop.Step();
    assets->UnloadUnused();
    EXPECT_EQ(Describe(capture.Lines()),
              "Log: Assets: Initiated unload of unused assets\n"
              "Log: Assets: Starting new unload unused assets operation\n"
              "Log: Assets: Initiated unload of unused assets\n"
              "Warning: Assets: Unload unused assets operation is already in progress and not yet finished\n"
              "Log: Assets: Initiated unload of unused assets\n"
              "Log: Assets: Starting new unload unused assets operation\n");
}

TEST(GameServicesTest, StartsTheOnlineServicesWithTheServerEnvironment)
{
    std::optional<std::string> environment;
    Platform::TaskCompletionSource<> started;
    Support::ScopedOnlineServicesInitializer initializer(
        [&](const Engine::InitializationOptions& options)
        {
            environment = options.GetOption("DeploymentEnvironment");
            return started.Task();
        });
    IGameServices::GameServices services;
    auto initializing = services.Initialize();
    EXPECT_EQ(environment, "Localhost");
    EXPECT_FALSE(initializing.IsCompleted()) << "it waits for the services";
    started.SetException(std::make_exception_ptr(Platform::InvalidOperationException("offline")));
    EXPECT_TRUE(initializing.IsFaulted());

    static_assert(DeploymentEnvironment::Server == ServerEnvironment::Localhost);
    static_assert(DeploymentEnvironment::CompilePlatform == Engine::RuntimePlatform::Android);
    static_assert(!DeploymentEnvironment::IsDevelopmentBuild && !DeploymentEnvironment::IsInsideLudorEditor);
}

TEST(LoggerExtensionsTest, DebugLinesAreNotWritten)
{
    Support::LogCapture capture;
    LoggerExtensions::LogDebug(Platform::DefaultLogger(), "PubSub", "publishing 3 events");
    EXPECT_TRUE(capture.Lines().empty());
}

class BackgroundTimeTrackerTest : public testing::Test
{
protected:
    BackgroundTimeTrackerTest()
    {
        Platform::DI::DiContainer& same = InstallerExtensions::BindBackgroundTracker(container);
        EXPECT_EQ(&same, &container);
        tracker = container.Resolve<IBackgroundTimeTracker>();
        EXPECT_EQ(tracker, container.Resolve<IBackgroundTimeTracker>());
    }

    static DateTimeOffset At(int hour, int minute, int second = 0)
    {
        return DateTimeOffset(DateTime(2024, 3, 1, hour, minute, second, DateTimeKind::Utc));
    }
    void FocusAt(bool hasFocus, int hour, int minute, int second = 0)
    {
        clock->SetUtcNow(At(hour, minute, second).UtcDateTime());
        tracker->RegisterFocusChange(hasFocus);
    }

    Support::LogCapture capture;
    std::shared_ptr<Engine::VirtualWallClock> clock =
        std::make_shared<Engine::VirtualWallClock>(DateTime(2024, 3, 1, 9, 0, 0, DateTimeKind::Utc));
    Support::ScopedWallClock deviceClock{clock};
    Platform::DI::DiContainer container;
    std::shared_ptr<IBackgroundTimeTracker> tracker;
};

TEST_F(BackgroundTimeTrackerTest, RecordsPeriodsAndFindsOverlapsWithInclusiveBounds)
{
    FocusAt(false, 10, 0);
    FocusAt(true, 10, 5);
    FocusAt(false, 11, 0);
    FocusAt(true, 11, 0, 30);
    EXPECT_EQ(Describe(capture.Lines()),
              "Log: BackgroundTimeTracker: Application was in background for 5.0 minute(s)\n"
              "Log: BackgroundTimeTracker: Application was in background for 0.5 minute(s)\n");

    struct Case
    {
        DateTimeOffset start;
        DateTimeOffset finish;
        bool overlaps;
        const char* why;
    };
    const Case cases[] = {
        {At(9, 0), At(10, 0), true, "ends exactly at a period's start"},
        {At(10, 5), At(10, 30), true, "starts exactly at a period's end"},
        {At(10, 1), At(10, 2), true, "inside a period"},
        {At(9, 0), At(12, 0), true, "around both periods"},
        {At(10, 6), At(10, 59), false, "between the periods"},
        {At(11, 1), At(12, 0), false, "after the last period"},
        {DateTimeOffset(DateTime(2024, 3, 1, 12, 0, 0), TimeSpan::FromHours(2)), At(10, 2), true,
         "12:00 at +2 is 10:00 UTC"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(tracker->HappenedDuringBackgroundPeriod(row.start, row.finish), row.overlaps) << row.why;
}

TEST_F(BackgroundTimeTrackerTest, StartedInTheBackgroundAndRepeatedGains)
{
    FocusAt(true, 10, 0);
    FocusAt(true, 10, 1);
    EXPECT_EQ(
        Describe(capture.Lines()),
        "Warning: BackgroundTimeTracker: Application started already being in background\n"
        "Warning: BackgroundTimeTracker: Failed to register background period because start time wasn't "
        "registered\n");
    EXPECT_TRUE(
        tracker->HappenedDuringBackgroundPeriod(DateTimeOffset::MinValue(), DateTimeOffset::MinValue()))
        << "the first period reaches back to the earliest time";
    EXPECT_TRUE(tracker->HappenedDuringBackgroundPeriod(At(9, 59), At(9, 59)));
    EXPECT_FALSE(tracker->HappenedDuringBackgroundPeriod(At(10, 0, 1), At(10, 30)))
        << "it ends at the first gain";

    // A period still running reaches to the end of time.
    FocusAt(false, 12, 0);
    EXPECT_TRUE(tracker->HappenedDuringBackgroundPeriod(At(11, 0), At(12, 0)));
    EXPECT_TRUE(tracker->HappenedDuringBackgroundPeriod(At(13, 0), At(14, 0)));
}

TEST_F(BackgroundTimeTrackerTest, LengthsAreWrittenInTheCurrentCulture)
{
    const std::pair<const char*, const char*> cultures[] = {{"en-US", "1,440.0"}, {"de-DE", "1.440,0"}};
    int day = 1;
    for (const auto& [culture, length] : cultures)
    {
        Support::ScopedCulture scoped(culture);
        clock->SetUtcNow(DateTime(2024, 3, day, 0, 0, 0, DateTimeKind::Utc));
        tracker->RegisterFocusChange(false);
        clock->SetUtcNow(DateTime(2024, 3, ++day, 0, 0, 0, DateTimeKind::Utc));
        tracker->RegisterFocusChange(true);
        EXPECT_EQ(capture.Lines().back().text,
                  std::string("BackgroundTimeTracker: Application was in background for ") + length +
                      " minute(s)");
    }
}

TEST(AsyncOperationsBindingTest, EveryConsumerGetsItsOwnLock)
{
    Platform::DI::DiContainer container;
    EXPECT_EQ(&InstallerExtensions::BindAsyncOperations(container), &container);
    auto first = container.Resolve<Framework::Core::Async::IAsyncLocker>();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, container.Resolve<Framework::Core::Async::IAsyncLocker>());
}

} // namespace
