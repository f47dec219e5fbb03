#pragma once

#include "Framework/Device/IVibrationService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Rx/Disposable.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Common
{

// A button that plays the light haptic touch on every click while the component is enabled.
class HapticButton : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Button> button;

    void Construct(std::shared_ptr<Framework::Device::IVibrationService> vibrationService);
    using InjectMethod = Platform::DI::Method<&HapticButton::Construct>;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Framework::Device::IVibrationService> _vibrationService;
    Platform::Rx::Disposable _click;
};

} // namespace Drapo::PresentationLayer::Views::Common
