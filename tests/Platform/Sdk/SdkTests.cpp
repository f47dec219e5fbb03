/*
 * Drives the static Crashlytics and Vibration classes and checks what each leaves behind: lines in
 * a records file for one, a list of played patterns for the other. Both keep their state in the
 * class, so a global reset hook clears them. The data folder and the wall clock have to be in
 * place before the first Crashlytics call, since they decide where the records go and which time
 * they carry.
 */
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/VirtualWallClock.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/Sdk/Firebase/Crashlytics.h"
#include "Platform/Sdk/Haptics/Vibration.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Engine/ScopedEngineSettings.h"
#include "Support/GlobalResets.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

using Platform::Sdk::Firebase::Crashlytics;
using Platform::Sdk::Haptics::HapticPattern;
using Platform::Sdk::Haptics::Vibration;

namespace
{

const Support::GlobalReset sdkReset{[]
                                    {
                                        Crashlytics::Reset();
                                        Vibration::Reset();
                                    }};

TEST(CrashlyticsStandInTest, RecordsOneLinePerCallInAPrivateFileOfTheDataFolder)
{
    Support::TempFolder data;
    Support::ScopedEnvironment environment("DRAPO_DATA_DIR", data.Path().string());
    Platform::Engine::Application::Reset();
    // The 5 ms part shows that the fraction is padded to three digits: .005Z.
    Support::ScopedWallClock deviceClock(std::make_shared<Platform::Engine::VirtualWallClock>(
        Platform::DateTime(2024, 1, 15, 10, 0, 0, 5, Platform::DateTimeKind::Utc)));
    // A file left with wider rights is narrowed before anything is added.
    const auto path = data.Path() / Crashlytics::RecordsFileName;
    // The temporary stream closes at the end of this statement, so the file exists, empty, before
    // its rights are changed.
    std::ofstream(path) << "";
    std::filesystem::permissions(path, std::filesystem::perms::all);

    Crashlytics::SetUserId("device-1");
    // A raw line break would split the record in two, so it is written as a backslash and an n.
    Crashlytics::Log("two\nlines");
    Crashlytics::LogException(std::make_exception_ptr(
        Platform::TimeoutException("slow", std::make_exception_ptr(Platform::IOException("disk")))));

    EXPECT_EQ(Crashlytics::RecordsPath(), path);
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    EXPECT_EQ(text.str(), "2024-01-15T10:00:00.005Z user: device-1\n"
                          "2024-01-15T10:00:00.005Z log: two\\nlines\n"
                          "2024-01-15T10:00:00.005Z exception: System.TimeoutException: slow ---> "
                          "System.IO.IOException: disk\n");
    struct stat info
    {
    };
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits; what is left must be read and write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    Platform::Engine::Application::Reset();
}

TEST(VibrationStandInTest, KeepsThePatternsPlayedInOrder)
{
    Vibration::VibrateNope();
    Vibration::VibratePop();
    EXPECT_THAT(Vibration::Played(), testing::ElementsAre(HapticPattern::Nope, HapticPattern::Pop));
    Vibration::Reset();
    EXPECT_TRUE(Vibration::Played().empty());
}

} // namespace
