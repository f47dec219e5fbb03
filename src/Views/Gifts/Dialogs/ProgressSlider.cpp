/*
 * Fills the star bar step by step and marks each value reached. `Play` runs a tween that moves the
 * slider and the counter together, then takes a marker from the pool and lets it grow at the bar's
 * new value. The pool arrives through `Construct`; without it the bar still fills, but gets no
 * markers.
 */
#include "Views/Gifts/Dialogs/ProgressSlider.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Tweens/TransformTweens.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Text/Formatter.h"

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

using namespace Platform::Engine;

// A marker may come back from the pool at full size, so it is shrunk to nothing each time it is
// taken.
void DividingLine::OnGet() { GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f}); }

Platform::Task<> DividingLine::Show(float x, float y)
{
    if (auto* rect = dynamic_cast<RectTransform*>(&GetTransform()))
        rect->SetAnchoredPosition({x, y});
    return TransformTweens::Scale(GetTransform(), {1.0f, 1.0f, 1.0f}, DividingLineScaleDuration).AwaitEnd();
}

void ProgressSlider::Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService)
{
    // The service is kept because `_pool` is a bare pointer to something it owns.
    _poolService = std::move(poolService);
    _pool = &_poolService->GetPool(ApplicationLayer::ViewPool::IPoolService::DefaultPoolId);
}

Platform::Task<> ProgressSlider::Play(float duration, float value) { return PlayAsync(Ref<ProgressSlider>(this), duration, value); }

Platform::Task<> ProgressSlider::PlayAsync(Ref<ProgressSlider> self, float duration, float value)
{
    // Copied out of `self`, so that the tween's callbacks can test the slider even when this
    // object has gone.
    Ref<Platform::Engine::Slider> bar = self->slider;
    if (bar)
    {
        // Starts from the slider's present value, so fills follow on: after a fill to 1.5, one to
        // 2 runs from 1.5.
        auto fill = Tweens::To<float>([bar] { return bar ? bar->Value() : 0.0f; },
                                      [self, bar](float current)
                                      {
                                          if (bar)
                                              bar->SetValue(current);
                                          if (self)
                                              self->WriteCounter(current);
                                      },
                                      value, duration)
                        .SetEase(self->curve)
                        .SetTarget(bar.Get());
        co_await fill.AwaitEnd();
        // The object may have been destroyed during the fill; no member may be touched then.
        if (!self)
            co_return;
        // The last step lands on the value itself.
        if (bar)
            bar->SetValue(value);
        // Read back from the slider, so the counter shows what the bar really holds.
        self->WriteCounter(bar ? bar->Value() : value);
    }
    co_await self->ShowDividingLine();
}

void ProgressSlider::WriteCounter(float value)
{
    if (auto* label = counter.Get())
        label->SetText(Platform::Text::ToString(value, CounterFormat));
}

Platform::Task<> ProgressSlider::ShowDividingLine()
{
    auto* bar = slider.Get();
    auto* parent = dividingLinesParent.Get();
    if (_pool == nullptr || bar == nullptr || parent == nullptr)
        return Platform::Task<>::CompletedTask();
    auto& line = _pool->Get<DividingLine>(parent);
    _markers.emplace_back(line);
    const float range = bar->MaxValue();
    // The value's share of the maximum, across the parent's width: 1.5 of 3 on a width of 600
    // gives 300. A maximum of 0 gives 0 instead of a division by zero.
    const float x = range != 0.0f ? parent->Rect().width * bar->Value() / range : 0.0f;
    return line.Show(x, 0.0f);
}

void ProgressSlider::Reset()
{
    if (auto* bar = slider.Get())
        bar->SetValue(bar->MinValue());
    if (_pool != nullptr)
        _pool->ClearAll<DividingLine>();
    // These references point to the markers just cleared from the pool.
    _markers.clear();
}

void ProgressSliderAnimation::ChangeStarState(bool play)
{
    // Effects that are unset or already destroyed are passed over.
    for (auto& effect : stars)
        if (auto* live = effect.Get())
        {
            if (play)
                live->Play();
            else
                live->Stop();
        }
}

Platform::Task<> ProgressSliderAnimation::Hide()
{
    // Without a tween there is nothing to wait for, so callers can await this either way.
    if (auto* tween = hideProgress.Get())
        return tween->Run();
    return Platform::Task<>::CompletedTask();
}

void ProgressSliderAnimation::Reset()
{
    // The tween and the bar are reset independently; either may be unset.
    if (auto* tween = hideProgress.Get())
        tween->ResetTween();
    if (auto* bar = progressSlider.Get())
        bar->Reset();
}

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
