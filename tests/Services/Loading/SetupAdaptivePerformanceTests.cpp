// The frame rate and quality level a boot sets, by platform and device.

#include "Platform/Engine/QualitySettings.h"
#include "Services/Loading/SetupAdaptivePerformanceCommand.h"
#include "Support/Engine/EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace Drapo::ApplicationLayer::Loading;
using namespace Platform::Engine;

namespace
{

// On Android, less than 2100 MB or OpenGL ES 2 gives level 0 and the other cases level 1. iOS gets
// 1 even with 512 MB, and the Linux player's level is left alone.
TEST(SetupAdaptivePerformanceTest, QualityByPlatformMemoryAndGraphics)
{
    struct Case
    {
        const char* what;
        PerformanceFacts facts;
        int startLevel;
        int level;
    };
    const Case cases[] = {
        {"Android under 2100 MB", {RuntimePlatform::Android, GraphicsDeviceType::Vulkan, 2099, false}, 1, 0},
        {"Android at 2100 MB with Vulkan", {RuntimePlatform::Android, GraphicsDeviceType::Vulkan, 2100, false}, 0, 1},
        {"Android at 2100 MB with OpenGL ES 3", {RuntimePlatform::Android, GraphicsDeviceType::OpenGLES3, 2100, false}, 0, 1},
        {"Android with OpenGL ES 2.0", {RuntimePlatform::Android, GraphicsDeviceType::OpenGLES2, 8000, false}, 1, 0},
        {"iOS with little memory", {RuntimePlatform::IPhonePlayer, GraphicsDeviceType::Metal, 512, false}, 0, 1},
        {"another platform keeps its level", {RuntimePlatform::LinuxPlayer, GraphicsDeviceType::OpenGLES2, 512, false}, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Where a change is expected the start level is the opposite of the result, so a 1 that
        // turns into 0 proves that the command wrote it. The -1 does the same for the frame rate
        // of 60.
        QualitySettings::SetQualityLevel(c.startLevel);
        Application::SetTargetFrameRate(-1);
        SetupAdaptivePerformanceCommand command([&c] { return c.facts; });
        command.Execute(Platform::Unit{});
        EXPECT_EQ(QualitySettings::GetQualityLevel(), c.level);
        EXPECT_EQ(Application::TargetFrameRate(), 60);
    }
}

TEST(SetupAdaptivePerformanceTest, TheEditorKeepsItsFrameRateAndThisBuildRunsTheAndroidRule)
{
    Application::SetTargetFrameRate(-1);
    SetupAdaptivePerformanceCommand inEditor(
        [] { return PerformanceFacts{RuntimePlatform::Android, GraphicsDeviceType::Vulkan, 4000, true}; });
    inEditor.Run();
    EXPECT_EQ(Application::TargetFrameRate(), -1);

    // These facts come from the engine. Memory depends on the machine that runs the test, so the
    // expected level below is worked out from the same 2100 MB limit.
    const PerformanceFacts machine = PerformanceFacts::FromEngine();
    EXPECT_EQ(machine.platform, RuntimePlatform::Android);
    EXPECT_NE(machine.graphicsDeviceType, GraphicsDeviceType::OpenGLES2) << "the software renderer";
    EXPECT_FALSE(machine.isEditor);
    SetupAdaptivePerformanceCommand onThisMachine;
    onThisMachine.Run();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), machine.systemMemorySize < 2100 ? 0 : 1);
    // Both settings are process-wide, so they are put back for tests that run afterwards.
    Application::Reset();
    QualitySettings::Reset();
}

} // namespace
