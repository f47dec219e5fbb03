#pragma once

#include "Framework/Core/Commands/Command.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/SystemInfo.h"

#include <functional>

namespace Drapo::ApplicationLayer::Loading
{

// What the performance set-up reads of the device.
struct PerformanceFacts
{
    Platform::Engine::RuntimePlatform platform = Platform::Engine::RuntimePlatform::Android;
    Platform::Engine::GraphicsDeviceType graphicsDeviceType = Platform::Engine::GraphicsDeviceType::Null;
    int systemMemorySize = 0; // MB
    bool isEditor = false;

    // The running application's.
    static PerformanceFacts FromEngine();
};

// Fixes the frame rate (60, unless inside the editor) and the quality level at every boot: iOS
// the normal level (1); Android the low level (0) on a low-end device (under 2100 MB of memory,
// or OpenGL ES 2.0), else the normal level; any other platform keeps its level.
class SetupAdaptivePerformanceCommand final : public ::Framework::Core::Commands::Command<>
{
public:
    static constexpr int TargetFrameRate = 60;
    static constexpr int LowQualityLevel = 0;
    static constexpr int NormalQualityLevel = 1;
    static constexpr int LowEndMemoryMb = 2100;

    using Inject = Platform::DI::Constructor<>;

    SetupAdaptivePerformanceCommand() : _facts(&PerformanceFacts::FromEngine) {}
    // Tests give the device's facts.
    explicit SetupAdaptivePerformanceCommand(std::function<PerformanceFacts()> facts) : _facts(std::move(facts)) {}

    void Run();
    void SetupIos();
    void SetupAndroid();
    static bool IsLowEndIosDevice() { return false; }
    bool IsLowEndAndroidDevice() const;

protected:
    void ExecuteInternal() override { Run(); }

private:
    std::function<PerformanceFacts()> _facts;
};

} // namespace Drapo::ApplicationLayer::Loading
