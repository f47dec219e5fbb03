/*
 * Shows a message and fades it away: Show sets the text, activates the object and tweens the
 * canvas group's alpha down to 0, after which a completion callback deactivates the object. The
 * canvas group is also the tween's target, which is how KillFade finds a running fade from Show,
 * Hide or OnDestroy.
 */
#include "Views/DressUp/Cards/CardHint.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Tweens/Tweens.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

void CardHint::Show(const std::string& message, float delay)
{
    if (auto* text = label.Get())
        text->SetText(message);
    GetGameObject().SetActive(true);
    auto* group = canvasGroup.Get();
    // Without a canvas group there is no fade, so the message stays up until Hide.
    if (group == nullptr)
        return;
    group->SetAlpha(1.0f);
    // An earlier fade on this group would otherwise go on lowering the alpha and hide the new
    // message too soon.
    KillFade();
    // The callbacks run later, so they hold Refs and check them each time instead of keeping raw
    // pointers.
    Platform::Engine::Ref<Platform::Engine::CanvasGroup> fading = canvasGroup;
    Platform::Engine::Ref<CardHint> self(*this);
    Platform::Engine::Tweens::To<float>([fading] { return fading ? fading->Alpha() : 0.0f; },
                                        [fading](float alpha)
                                        {
                                            if (auto* live = fading.Get())
                                                live->SetAlpha(alpha);
                                        },
                                        0.0f, FadeSeconds)
        .SetDelay(delay)
        .SetTarget(group)
        .OnComplete(
            [self]
            {
                if (auto* hint = self.Get())
                    hint->GetGameObject().SetActive(false);
            });
}

void CardHint::Hide()
{
    GetGameObject().SetActive(false);
    if (auto* group = canvasGroup.Get())
        group->SetAlpha(0.0f);
    KillFade();
}

void CardHint::OnDestroy()
{
    KillFade();
}

void CardHint::KillFade()
{
    if (auto* group = canvasGroup.Get())
        Platform::Engine::Tweens::Kill(group);
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
