#include "CompositionRoot/EntryPoint.h"

#include "Platform/Core/MainThread.h"

namespace Drapo::CompositionRoot
{

void EntryPoint::Start(Platform::Engine::Engine&, const Platform::Engine::EngineHostOptions& options)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    _options.emplace(LaunchOptions::FromCommandLine(options));
}

} // namespace Drapo::CompositionRoot
