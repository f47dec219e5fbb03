#pragma once

#include "Api/Popups/PopupModel.h"
#include "Platform/Engine/Tweens/Tweener.h"
#include "Views/Popup/PopupBase.h"

namespace Drapo::PresentationLayer::Views::Popup
{

// The float popup: a strip across the screen at the top or the bottom edge (the model's
// emergence) that slides in by the settings' indent and out again, 0.4 s each way.
class FloatPopup final : public PopupBase
{
public:
    static constexpr float SlideSeconds = 0.4f;

    void ConstructWith(std::shared_ptr<Api::Popups::PopupModel> model,
                       std::shared_ptr<Api::Popups::CallBackExecutor> executor);
    std::shared_ptr<const Api::Popups::PopupModel> FloatModel() const { return _floatModel; }
    // −1 at the top edge (it slides down), +1 at the bottom (it slides up).
    float Sign() const { return _sign; }

    // Completes when the slide in ends or is stopped.
    Platform::Task<> Show() override;
    // Completes when the slide out ends or is stopped; the popup is deactivated at its end.
    Platform::Task<> Hide() override;

protected:
    void Reconstruct() override;

private:
    Platform::Engine::Tweener<float> SlideTo(float y);

    std::shared_ptr<Api::Popups::PopupModel> _floatModel;
    float _sign = -1.0f;
    Platform::Engine::Tweener<float> _move;
};

} // namespace Drapo::PresentationLayer::Views::Popup
