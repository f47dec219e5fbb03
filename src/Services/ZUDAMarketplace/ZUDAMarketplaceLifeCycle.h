/*
 * Connects the application's life cycle to the marketplace by translating three listener
 * interfaces into calls on one service. It keeps no state: whether a call has an effect is decided
 * by the switch and then by the service.
 */
#pragma once

#include "Api/Bank/IGCOWMarketplaceService.h"
#include "Api/Initialization/IInitServicesCommandListener.h"
#include "Api/LifeCycle/IAppFocusListener.h"
#include "Api/LifeCycle/IAppRebootListener.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::ZUDAMarketplace
{

// Hands the marketplace (through its switch) the start-up, every focus change and the reboot.
// Main thread only.
class ZUDAMarketplaceLifeCycle final : public API::IInitServicesCommandListener,
                                       public Api::LifeCycle::IAppFocusListener,
                                       public Api::LifeCycle::IAppRebootListener
{
public:
    using Interfaces = Platform::DI::Interfaces<API::IInitServicesCommandListener, Api::LifeCycle::IAppFocusListener,
                                                Api::LifeCycle::IAppRebootListener>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Api::Bank::IGCOWMarketplaceService>>;

    explicit ZUDAMarketplaceLifeCycle(std::shared_ptr<Api::Bank::IGCOWMarketplaceService> service)
        : _service(std::move(service))
    {
    }

    // Start-up is when the service copies the button's unlock level from the remote configuration.
    void Initialize() override { _service->Initialize(); }
    // Losses of focus are passed on as well; the service itself picks out the gain that follows
    // opening the marketplace.
    void OnFocusChanged(bool hasFocus) override { _service->FocusChange(hasFocus); }
    // A reboot drops the pending reward and the scene subscription.
    void OnAppReboot() override { _service->Cleanup(); }

private:
    std::shared_ptr<Api::Bank::IGCOWMarketplaceService> _service;
};

} // namespace Drapo::ApplicationLayer::ZUDAMarketplace
