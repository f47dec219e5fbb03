#pragma once

#include "Api/Client/IApplicationReboot.h"
#include "Platform/DI/Injection.h"
#include "Platform/DI/Lazy.h"
#include "Services/Boot/ApplicationReboot.h"

#include <memory>

namespace Drapo::CompositionRoot
{

// The reboot as its consumers receive it: the reboot takes the game's events, which reach the
// server through the web error policy, which takes the reboot, so the reboot object is made only
// when first used. Each consumer gets its own (the reboots share the run's coordinator). Main
// thread only.
class DeferredApplicationReboot final : public Client::Dependencies::IApplicationReboot
{
public:
    using Inject = Platform::DI::Constructor<Platform::DI::Lazy<ApplicationLayer::Boot::MobileApplicationReboot>>;

    explicit DeferredApplicationReboot(Platform::DI::Lazy<ApplicationLayer::Boot::MobileApplicationReboot> reboot)
        : _reboot(std::move(reboot))
    {
    }

    Platform::Task<> RebootAsync() override
    {
        if (!_made)
            _made = _reboot.Get();
        return _made->RebootAsync();
    }

private:
    Platform::DI::Lazy<ApplicationLayer::Boot::MobileApplicationReboot> _reboot;
    std::shared_ptr<ApplicationLayer::Boot::MobileApplicationReboot> _made;
};

} // namespace Drapo::CompositionRoot
