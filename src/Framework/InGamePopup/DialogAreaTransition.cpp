/*
 * Fades the popup area by driving its canvas group's alpha with a single tween. Both directions go
 * through `FadeTo`, which replaces the fade still running, and disposal kills it.
 */
#include "Framework/InGamePopup/DialogAreaTransition.h"

#include "Platform/Core/Logger.h"
#include "Platform/Engine/Tweens/Tweens.h"

namespace Framework::InGamePopup
{

using Platform::Engine::CanvasGroup;

void DialogAreaTransition::Awake()
{
    if (auto* group = canvasGroup.Get())
        _initAlpha = group->Alpha();
}

Platform::Task<> DialogAreaTransition::FadeTo(float alpha)
{
    CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr)
    {
        Platform::DefaultLogger().LogWarning(
            Tag, "CanvasGroup is null in DialogAreaTransition. Transition cannot be played.");
        return Platform::Task<>::CompletedTask();
    }
    // Ends the earlier fade first, so that two tweens don't write the same alpha. The new one
    // starts from the current value: an out fade begun at 0.4 runs from 0.4 to 0 over the full
    // duration.
    _fade.Kill(false);
    Platform::Engine::Ref<CanvasGroup> ref(group);
    _fade = Platform::Engine::Tweens::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                                                [ref](float value)
                                                {
                                                    // For a destroyed group the getter falls back to 0,
                                                    // while the setter throws instead of writing through
                                                    // a dead reference.
                                                    if (!ref)
                                                        throw Platform::ObjectDisposedException(
                                                            "The canvas group of a fade was destroyed.");
                                                    ref->SetAlpha(value);
                                                },
                                                alpha, animationDuration)
                .SetTarget(group);
    return _fade.AwaitEnd();
}

Platform::Task<> DialogAreaTransition::PlayInAsync()
{
    // Starts from clear whatever alpha an interrupted fade left behind.
    if (auto* group = canvasGroup.Get())
        group->SetAlpha(0.0f);
    return FadeTo(_initAlpha);
}

Platform::Task<> DialogAreaTransition::PlayOutAsync()
{
    return FadeTo(0.0f);
}

void DialogAreaTransition::OnDisposed()
{
    _fade.Kill(false);
}

} // namespace Framework::InGamePopup
