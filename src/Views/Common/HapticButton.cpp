#include "Views/Common/HapticButton.h"

#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::Common
{

void HapticButton::Construct(std::shared_ptr<Framework::Device::IVibrationService> vibrationService)
{
    _vibrationService = std::move(vibrationService);
}

void HapticButton::OnEnable()
{
    // Removed in OnDisable, which always comes before the end; the service is held by the
    // listener itself.
    _click = Tweeners::Detail::Require(button, "button")
                 .OnClick()
                 .AddListener(
                     [vibration = _vibrationService]
                     {
                         if (vibration)
                             vibration->LightTouch();
                     });
}

void HapticButton::OnDisable()
{
    _click.Dispose();
    _click = {};
}

} // namespace Drapo::PresentationLayer::Views::Common
