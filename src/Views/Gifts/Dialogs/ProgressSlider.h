#pragma once

#include "Framework/ViewPool/IPoolService.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/Slider.h"
#include "Platform/Tasks/Task.h"
#include "Views/Common/Tweeners/BaseTweener.h"
#include "Views/Levels/ParticleEffect.h"

#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

// One marker on the star bar, at a value a fill reached: it grows from nothing when shown. Kept
// in the "default" pool.
class DividingLine : public Platform::Engine::Behaviour, public ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    static constexpr float DividingLineScaleDuration = 0.2f;

    void OnGet() override;
    // Stands at (x, y) in its parent and grows to full size; completes when grown.
    Platform::Task<> Show(float x, float y);
};

// The star bar of the result dialogs: each fill eases the slider to a value, writing the value
// into the counter with one decimal as it goes, and leaves a marker there. The slider keeps its
// value between fills; `Reset` puts it back to its minimum and destroys the markers. Main thread
// only.
class ProgressSlider : public Platform::Engine::Behaviour
{
public:
    static constexpr const char* CounterFormat = "0.0";

    Platform::Engine::AnimationCurve curve = Platform::Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Platform::Engine::Ref<Platform::Engine::Slider> slider;
    Platform::Engine::Ref<Platform::Engine::Label> counter;
    Platform::Engine::Ref<Platform::Engine::RectTransform> dividingLinesParent;

    void Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService);
    using InjectMethod = Platform::DI::Method<&ProgressSlider::Construct>;

    // Fills to `value` over `duration` seconds, then shows a marker there.
    Platform::Task<> Play(float duration, float value);
    void Reset();

    const std::vector<Platform::Engine::Ref<DividingLine>>& Markers() const { return _markers; }

private:
    static Platform::Task<> PlayAsync(Platform::Engine::Ref<ProgressSlider> self, float duration, float value);
    Platform::Task<> ShowDividingLine();
    void WriteCounter(float value);

    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _poolService;
    ApplicationLayer::ViewPool::IGameObjectsPool* _pool = nullptr;
    std::vector<Platform::Engine::Ref<DividingLine>> _markers;
};

// The bar's part of the dialogs' animations: its sparkles, its hide and the bar itself.
class ProgressSliderAnimation : public Platform::Engine::Behaviour
{
public:
    std::vector<Platform::Engine::Ref<Levels::ParticleEffect>> stars;
    Platform::Engine::Ref<Common::Tweeners::BaseTweener> hideProgress;
    Platform::Engine::Ref<ProgressSlider> progressSlider;

    ProgressSlider* Slider() const { return progressSlider.Get(); }
    void ChangeStarState(bool play);
    Platform::Task<> Hide();
    void Reset();
};

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
