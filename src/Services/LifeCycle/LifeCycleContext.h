#pragma once

#include "Api/LifeCycle/IAppFocusListener.h"
#include "Api/LifeCycle/IAppQuitListener.h"
#include "Api/LifeCycle/IAppRebootListener.h"
#include "Api/LifeCycle/IRebootObserver.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"

#include <memory>
#include <vector>

namespace Drapo::ApplicationLayer::LifeCycle
{

// Fans the engine's focus and quit events, and the reboot's notice, out to every listener bound
// in the container, in binding order. A listener that throws stops the ones after it for that
// event, and its error goes to the caller (the engine logs what its events' subscribers throw).
// Made with the container (LifeCycleBindingsInstaller) on an object of its own; its lists are
// fixed then, and it listens from its creation until it is destroyed.
class LifeCycleContext final : public Platform::Engine::Behaviour, public Api::LifeCycle::IRebootObserver
{
public:
    static constexpr const char* ObjectName = "LifeCycleContext";

    void Construct(std::vector<std::shared_ptr<Api::LifeCycle::IAppQuitListener>> quitListeners,
                   std::vector<std::shared_ptr<Api::LifeCycle::IAppRebootListener>> rebootListeners,
                   std::vector<std::shared_ptr<Api::LifeCycle::IAppFocusListener>> applicationFocusListeners);
    using InjectMethod = Platform::DI::Method<&LifeCycleContext::Construct>;

    void OnAppReboot() override;
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationQuit();

protected:
    void Awake() override;

private:
    std::vector<std::shared_ptr<Api::LifeCycle::IAppQuitListener>> _quitListeners;
    std::vector<std::shared_ptr<Api::LifeCycle::IAppRebootListener>> _rebootListeners;
    std::vector<std::shared_ptr<Api::LifeCycle::IAppFocusListener>> _focusListeners;
};

} // namespace Drapo::ApplicationLayer::LifeCycle
