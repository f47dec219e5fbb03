// The launch counters and the bindings of the player's data.

#include "Api/User/IChallengeEnvironmentService.h"
#include "Api/User/IFirstEnterService.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Api/User/ITestingFirstEnterService.h"
#include "Api/User/IUserData.h"
#include "Api/User/IUserHairService.h"
#include "Api/User/IUserMakeUpService.h"
#include "Api/User/IUserProfile.h"
#include "Api/User/IUserStickersService.h"
#include "Api/User/IUserTattoosService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/VirtualWallClock.h"
#include "Platform/Engine/WallClock.h"
#include "Services/User/FirstEnterService.h"
#include "Services/User/SessionService.h"
#include "Services/User/UserInstaller.h"
#include "Support/Engine/ScopedEngineSettings.h"
#include "User/UserTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

using namespace Drapo::ApplicationLayer::UserServices;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::Engine::PlayerPrefs;

namespace
{

// Puts a virtual clock behind the wall clock, so time moves only when a test advances it and times
// can be compared for exact equality.
class SessionTest : public Support::StoredSettingsTest
{
protected:
    std::shared_ptr<Platform::Engine::VirtualWallClock> clock =
        std::make_shared<Platform::Engine::VirtualWallClock>(
            DateTime(2024, 3, 1, 9, 30, 0, DateTimeKind::Utc));

    // Takes the clock declared above it, so the order of these two members matters.
    Support::ScopedWallClock deviceClock{clock};
    SessionService sessions{storage};
};

// FirstSession both answers and writes: with a count of 1 it returns true and stores the time
// under FirstOpen, with 2 it returns false and stores nothing.
TEST_F(SessionTest, FirstSessionStoresTheFirstOpenWhileAtMostOneLaunchIsCounted)
{
    PlayerPrefs::SetInt("LaunchTimes", 1);
    EXPECT_TRUE(sessions.FirstSession());
    ASSERT_TRUE(PlayerPrefs::HasKey("FirstOpen"));
    EXPECT_EQ(sessions.FirstOpenTime(), Platform::Engine::WallClock::Now());
    // The virtual clock was set in UTC, yet the stored time comes back as local time.
    EXPECT_EQ(sessions.FirstOpenTime().Kind(), DateTimeKind::Local);

    // The key written by the first call must go, or its presence below would say nothing about the
    // second call.
    PlayerPrefs::DeleteKey("FirstOpen");
    PlayerPrefs::SetInt("LaunchTimes", 2);
    EXPECT_FALSE(sessions.FirstSession());
    EXPECT_FALSE(PlayerPrefs::HasKey("FirstOpen"));
    // Moves away from the time stored earlier, so a match with the present can only come from the
    // fallback for a missing key.
    clock->Advance(Platform::TimeSpan::FromHours(1));
    EXPECT_EQ(sessions.FirstOpenTime(), Platform::Engine::WallClock::Now()); // absent: now
}

TEST_F(SessionTest, CountsLaunches)
{
    EXPECT_EQ(sessions.SessionNumber(), 0);
    EXPECT_TRUE(sessions.NoLaunchesRegisteredYet());
    sessions.IncreaseSessionNumber();
    // One counted launch still reads as none registered; the answer changes at the second. The
    // count is thus expected to be raised during a launch before this question is asked.
    EXPECT_TRUE(sessions.NoLaunchesRegisteredYet());
    sessions.IncreaseSessionNumber();
    EXPECT_EQ(PlayerPrefs::TryGetInt("LaunchTimes"), 2);
    EXPECT_FALSE(sessions.NoLaunchesRegisteredYet());
    sessions.ResetSessionNumber();
    EXPECT_EQ(sessions.SessionNumber(), 0);

    // A stored count that is not an integer reads as absent.
    PlayerPrefs::SetString("LaunchTimes", "7");
    EXPECT_EQ(sessions.SessionNumber(), 0);
    // The unreadable count is taken as 0, which is within the limit of one launch, so this is a
    // first session again.
    EXPECT_TRUE(sessions.FirstSession());
}

TEST_F(SessionTest, InstallerBindsSinglesAndTwoLaunchTrackersSharingTheCount)
{
    Platform::DI::DiContainer container;
    // Storage and logger are not bound by the test's installer call, so they are supplied here
    // before anything that needs them is resolved.
    container.Bind<Framework::Storage::IApplicationStorage>().FromInstance(storage);
    container.Bind<Framework::Logger::ICrashlyticsLogger>().FromInstance(
        std::make_shared<Support::RecordingCrashlyticsLogger>());
    container.Install<UserInstaller>();

    auto profile = container.Resolve<IUserProfile>();
    auto data = container.Resolve<IUserData>();
    // The two interface pointers may differ in address even for one object. Casting to void* gives
    // the start of the complete object, which makes the identity comparable.
    EXPECT_EQ(dynamic_cast<void*>(profile.get()), dynamic_cast<void*>(data.get())); // one UserProfile
    EXPECT_EQ(container.Resolve<IUserHairService>(), container.Resolve<IUserHairService>());
    EXPECT_NE(container.Resolve<IUserMakeUpService>(), nullptr);
    EXPECT_NE(container.Resolve<IUserStickersService>(), nullptr);
    EXPECT_NE(container.Resolve<IUserTattoosService>(), nullptr);
    EXPECT_NE(container.Resolve<IChallengeEnvironmentService>(), nullptr);

    // The profile was filled by its injection step: it reads the stored id.
    PlayerPrefs::SetInt("ProfileId", 5);
    EXPECT_EQ(data->CachedProfileId(), 5);

    auto tracker = container.Resolve<IFirstEnterService>();
    auto testing = container.Resolve<ITestingFirstEnterService>();
    EXPECT_NE(dynamic_cast<void*>(tracker.get()), dynamic_cast<void*>(testing.get()));
    tracker->StartAppLoading();
    EXPECT_TRUE(tracker->ApplicationIsLoading());
    // The loading flag belongs to each tracker object, so starting on one leaves the other
    // untouched. The cast goes across to the interface that has the query.
    EXPECT_FALSE(std::dynamic_pointer_cast<IFirstEnterService>(testing)->ApplicationIsLoading());
    tracker->TrackAppExecution();
    tracker->TrackAppExecution();
    EXPECT_EQ(PlayerPrefs::GetInt("AppExecutionCount"), 2);
    // The execution count lives in the stored settings, not in the tracker, so a reset through one
    // object clears what the other counted: 2 becomes 0.
    testing->Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("AppExecutionCount"), 0);
    tracker->FinishAppLoading();
    EXPECT_FALSE(tracker->ApplicationIsLoading());
}

} // namespace
