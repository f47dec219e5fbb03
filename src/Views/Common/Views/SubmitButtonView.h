#pragma once

#include "Framework/Core/Views/BaseView.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/Sequence.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Rx/Disposable.h"
#include "Presenters/DressUp/TopBar/ICheckerView.h"

#include <functional>

namespace Drapo::PresentationLayer::Views::Common::Views
{

// A round button with a progress ring: the ring's fill follows `Progress`; becoming submittable
// shrinks the ring, flashes the glow out to `_glowScaleSize`, fades the inner fill in and colours
// the caption, and the way back undoes it (a change while another runs kills it first). A new
// button is not submittable, without any animation. The tutorial's waves are `frameZone`. The
// subclass gives the presenter's start, the tap, the end and the callback run when the ring fills.
// Main thread only.
class SubmitButtonView : public ::Framework::Core::Views::BaseView,
                         public virtual Presenters::DressUp::TopBar::ICheckerView
{
public:
    // Ring sizes while the look cannot and can be submitted.
    static constexpr float ProgressOutSize = 186.0f;
    static constexpr float ProgressInSize = 160.0f;
    // Seconds: where the become-submittable tweens start, a fill change, a state change.
    static constexpr float AtPosition = 0.5f;
    static constexpr float ProgressFillDuration = 0.2f;
    static constexpr float FlashAnimationDuration = 0.7f;

    Platform::Engine::Ref<Platform::Engine::Button> checkLookButton;
    Platform::Engine::Ref<Platform::Engine::Image> radial;
    Platform::Engine::Ref<Platform::Engine::Image> glow;
    Platform::Engine::Ref<Platform::Engine::Image> fill;
    Platform::Engine::Ref<Platform::Engine::Label> okText;
    Platform::Engine::Color okButtonActiveColor = Platform::Engine::Color::White();
    Platform::Engine::Ref<Platform::Engine::GameObject> frameZone;
    Platform::Engine::Vector2 _glowScaleSize{800.0f, 800.0f};

    void Progress(float percents) override;
    void CanSubmit(bool can) override;
    void EnableTutorialWaves() override;
    void DisableTutorialWaves() override;

    // The last state asked for.
    bool CachedCan() const { return _cachedCan; }
    // Whether a become-submittable sequence is running.
    bool Flashing() const { return _submitAnimationSequence.IsActive(); }

protected:
    SubmitButtonView() = default;

    virtual void OnStart() = 0;
    virtual void OnCheckClick() = 0;
    virtual void OnFinish() = 0;
    virtual std::function<void()> ProgressFilledCallback() = 0;

    void Start() override;
    void OnDestroy() override;

private:
    void KillStateTweens();

    Platform::Engine::Sequence _submitAnimationSequence;
    bool _cachedCan = false;
    Platform::Disposable _click;
};

} // namespace Drapo::PresentationLayer::Views::Common::Views
