/*
 * Passes the end of the game's boot on to the engine host, through a subscription whose handle
 * goes back to the caller.
 */
#include "CompositionRoot/BootEndReport.h"

#include "Api/Boot/IBootstrap.h"
#include "Platform/Core/MainThread.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Rendering/EngineHost.h"
#include "Services/Boot/Bootstrap.h"

#include <memory>

namespace Drapo::CompositionRoot
{

Platform::Disposable ReportBootEndToHost(Platform::DI::DiContainer& container)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // The subscription needs the concrete class, and the dynamic cast gives null for any other
    // IBootstrap.
    auto bootstrap = std::dynamic_pointer_cast<ApplicationLayer::Boot::Bootstrap>(
        container.Resolve<Api::Boot::IBootstrap>());
    if (!bootstrap)
        return {};
    return bootstrap->Ended().Subscribe([](const Platform::Unit&) { Platform::Engine::EngineHost::BootEnded(); });
}

} // namespace Drapo::CompositionRoot
