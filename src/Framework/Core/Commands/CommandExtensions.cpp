#include "Framework/Core/Commands/CommandExtensions.h"

#include "Platform/Core/MainThread.h"

namespace Framework::Core::Commands
{

namespace
{
Platform::DI::DiContainer* g_container = nullptr;
}

Platform::DI::DiContainer* CommandExtensions::Container()
{
    return g_container;
}

void CommandExtensions::SetContainer(Platform::DI::DiContainer* container)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    g_container = container;
}

Platform::DI::DiContainer& CommandExtensions::RequireContainer()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (g_container == nullptr)
        throw Platform::InvalidOperationException(
            "CommandExtensions.Container is not set: command chains are built while the root scene's "
            "context is installed.");
    return *g_container;
}

} // namespace Framework::Core::Commands
