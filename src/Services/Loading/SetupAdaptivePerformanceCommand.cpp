/*
 * Applies frame rate and quality settings chosen from a snapshot of device facts. Run takes the
 * snapshot through a replaceable function, sets the frame rate, then branches on the platform.
 */
#include "Services/Loading/SetupAdaptivePerformanceCommand.h"

#include "Platform/Engine/QualitySettings.h"

namespace Drapo::ApplicationLayer::Loading
{

using namespace Platform::Engine;

PerformanceFacts PerformanceFacts::FromEngine()
{
    return PerformanceFacts{Application::Platform(), SystemInfo::GetGraphicsDeviceType(), SystemInfo::SystemMemorySize(),
                            Application::IsEditor()};
}

void SetupAdaptivePerformanceCommand::Run()
{
    const PerformanceFacts facts = _facts();
    // The frame rate depends on the editor flag alone, so platforms that the switch below skips
    // still get it.
    if (!facts.isEditor)
        Application::SetTargetFrameRate(TargetFrameRate);
    switch (facts.platform)
    {
    case RuntimePlatform::IPhonePlayer:
        SetupIos();
        break;
    case RuntimePlatform::Android:
        SetupAndroid();
        break;
    default:
        break;
    }
}

void SetupAdaptivePerformanceCommand::SetupIos()
{
    QualitySettings::SetQualityLevel(IsLowEndIosDevice() ? LowQualityLevel : NormalQualityLevel);
}

void SetupAdaptivePerformanceCommand::SetupAndroid()
{
    QualitySettings::SetQualityLevel(IsLowEndAndroidDevice() ? LowQualityLevel : NormalQualityLevel);
}

bool SetupAdaptivePerformanceCommand::IsLowEndAndroidDevice() const
{
    const PerformanceFacts facts = _facts();
    // The memory bound is exclusive: 2099 MB is low-end, 2100 is not. OpenGL ES 2.0 alone is
    // enough, whatever the memory.
    return facts.systemMemorySize < LowEndMemoryMb || facts.graphicsDeviceType == GraphicsDeviceType::OpenGLES2;
}

} // namespace Drapo::ApplicationLayer::Loading
