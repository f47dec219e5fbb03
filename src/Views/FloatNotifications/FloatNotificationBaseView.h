#pragma once

// The base of a float progress card, pooled in the "default" pool: it moves to its place in the
// stack, and hides by flying up out of the screen (its close button, or the end of its show).
// Hiding makes it untouchable, and 0.5 s later it is put back at its first position and raises
// `HideComplete`, on which it gives itself back to the pool (while enabled) and the layer closes
// up the stack. Every tween of a card targets the card, so giving it back ends them, and a step
// of an earlier showing checks `Showing()` before it acts. Main thread only.

#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Platform/Core/Disposable.h"
#include "Platform/Core/ListenerList.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/Tweener.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Tasks/Task.h"

#include <cstdint>
#include <functional>

namespace Drapo::PresentationLayer::Views::FloatNotifications
{

class FloatNotificationBaseView : public Platform::Engine::Behaviour,
                                  public ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    static constexpr float AnimationTime = 0.5f;
    static constexpr float Epsilon = 0.02f;
    // Above the screen: where a card comes from and goes to.
    static constexpr float OffScreenPosition = 1000.0f;

    using HideCompleteListener = std::function<void(FloatNotificationBaseView&)>;

    Platform::Engine::Ref<Platform::Engine::RectTransform> rectTransform;
    Platform::Engine::Ref<Platform::Engine::Button> closeButton;
    Platform::Engine::Ref<Platform::Engine::CanvasGroup> canvasGroup;

    [[nodiscard]] Platform::Disposable HideComplete(HideCompleteListener listener)
    {
        return _hideComplete.Add(std::move(listener));
    }

    bool AlreadyDisabled() const { return _alreadyDisabled; }

    // Stops the card's movement and moves it to `y` over AnimationTime (nothing when it is within
    // Epsilon already); completes when the move ends or is stopped.
    Platform::Task<> MoveTo(float y);
    // Flies the card off and raises `HideComplete` (once per showing).
    void Hide();

    void OnRelease() override;

protected:
    // Set when the card starts on screen; what its showing's steps check.
    std::uint64_t BeginShowing();
    bool Showing(std::uint64_t showing) const { return showing == _showing; }
    void SetAlreadyDisabled(bool value) { _alreadyDisabled = value; }
    // Tweens of the card, ended when the card is given back.
    template <typename TTween> TTween Owned(TTween tween)
    {
        tween.SetTarget(this);
        return tween;
    }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The pool gives the card back (set by the pooled card).
    virtual void ReturnToPool() = 0;

private:
    static Platform::Task<> FinishHide(Platform::Engine::Ref<FloatNotificationBaseView> self,
                                       std::uint64_t showing);
    void EndShowing();

    Platform::ListenerList<HideCompleteListener> _hideComplete;
    Platform::Disposable _selfRelease;
    Platform::Disposable _closeClick;
    Platform::Engine::Tweener<float> _move;
    Platform::Engine::Vector2 _initPosition;
    std::uint64_t _showing = 0;
    bool _alreadyDisabled = false;
};

} // namespace Drapo::PresentationLayer::Views::FloatNotifications
