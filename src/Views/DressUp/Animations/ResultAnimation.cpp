/*
 * Runs the show and hide tweens of a two-card dialog and hands the caller a task to await. The
 * card poses recorded on waking are both the start of a show and the target of a hide, so waking
 * has to come before either. A show reports a missing card through a failed task, while a hide
 * turns the failure into a logged warning and still completes. A separate small component at the
 * end puts default sprites on a pair of renderers.
 */
#include "Views/DressUp/Animations/ResultAnimation.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Tweens/TransformTweens.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Tasks/WhenAll.h"

namespace Drapo::PresentationLayer::Views::DressUp::Dialogs::Submit
{

using Platform::Engine::Ref;
using Platform::Engine::TransformTweens;
using Platform::Engine::Tweens;

namespace
{

// The colour's alpha of `image` to `alpha` in `seconds`.
Platform::Engine::Tweener<float> FadeImage(const Ref<Platform::Engine::Image>& image, float alpha, float seconds)
{
    // Both lambdas hold their own copy of the reference, because the tween runs on after this call
    // returns. Each looks the image up again on use, so an image destroyed midway gives a default
    // colour on reading and is skipped on writing.
    return Tweens::ToAlpha([image] { return image ? image->Color() : Platform::Engine::Color(); },
                           [image](Platform::Engine::Color color)
                           {
                               if (auto* live = image.Get())
                                   live->SetColor(color);
                           },
                           alpha, seconds);
}

} // namespace

void ResultAnimation::Awake()
{
    // Read here, before a show has moved the cards; read later, a pose could be the final or a
    // half-way one.
    if (auto* card = girlCard.Get())
    {
        _girlInitPosition = card->GetTransform().LocalPosition();
        _girlInitRotation = card->GetTransform().LocalEulerAngles();
    }
    if (auto* card = coinsCard.Get())
    {
        _coinInitPosition = card->GetTransform().LocalPosition();
        _coinInitRotation = card->GetTransform().LocalEulerAngles();
    }
    // Black with the background's own alpha: an image at alpha 0.6 gives {0, 0, 0, 0.6}. Without
    // an image the alpha is 0.
    _initialColor = {0.0f, 0.0f, 0.0f, bg ? bg->Color().a : 0.0f};
}

void ResultAnimation::OnDestroy()
{
    // Tweens are killed by target: the card moves by transform, the flash and the dimming by the
    // image given to `SetTarget` in `HideExternal`.
    for (const auto& card : {girlCard, coinsCard})
        if (auto* live = card.Get())
            Tweens::Kill(&live->GetTransform());
    for (const auto& image : {bg, fade})
        if (auto* live = image.Get())
            Tweens::Kill(live);
}

Platform::Task<> ResultAnimation::ShowExternal()
{
    auto* girl = girlCard.Get();
    auto* coins = coinsCard.Get();
    if (girl == nullptr || coins == nullptr)
        return Platform::Task<>::FromException(
            std::make_exception_ptr(Platform::InvalidOperationException(Name() + ": the cards are not set")));
    auto& girlTransform = girl->GetTransform();
    auto& coinsTransform = coins->GetTransform();
    girlTransform.SetLocalPosition(_girlInitPosition);
    girlTransform.SetLocalEulerAngles(_girlInitRotation);
    coinsTransform.SetLocalPosition(_coinInitPosition);
    coinsTransform.SetLocalEulerAngles(_coinInitRotation);
    // A hide leaves the background at alpha 0 after its flash, so each show has to put the
    // starting colour back.
    if (auto* back = bg.Get())
        back->SetColor(_initialColor);
    // The four tweens run side by side, so the whole show takes 0.5 s, not 2 s.
    return Platform::WhenAll(TransformTweens::LocalRotate(girlTransform, girlFinalRotation, HideShowDuration).AwaitEnd(),
                             TransformTweens::LocalMove(girlTransform, girlFinalPosition, HideShowDuration).AwaitEnd(),
                             TransformTweens::LocalRotate(coinsTransform, coinFinalRotation, HideShowDuration).AwaitEnd(),
                             TransformTweens::LocalMove(coinsTransform, coinFinalPosition, HideShowDuration).AwaitEnd());
}

Platform::Task<> ResultAnimation::HideExternal(std::string dialogTag)
{
    Platform::Task<> moves = Platform::Task<>::CompletedTask();
    try
    {
        // The flash goes up to alpha 1 and down to 0, 0.3 s each. It is not part of the returned
        // task, which follows the 0.5 s card moves alone. It starts before the cards are checked,
        // so it plays even when one is missing.
        if (bg)
        {
            auto flash = Tweens::NewSequence();
            flash.Append(FadeImage(bg, 1.0f, BlinkAnimationDuration)).Append(FadeImage(bg, 0.0f, BlinkAnimationDuration));
            flash.SetTarget(bg.Get());
        }
        if (auto* dim = fade.Get())
            FadeImage(fade, 0.0f, FadeDuration)
                .SetTarget(dim)
                .OnComplete(
                    [image = fade]
                    {
                        if (auto* live = image.Get())
                            live->GetGameObject().SetActive(true);
                    });
        auto* girl = girlCard.Get();
        auto* coins = coinsCard.Get();
        if (girl == nullptr || coins == nullptr)
            throw Platform::InvalidOperationException(Name() + ": the cards are not set");
        auto& girlTransform = girl->GetTransform();
        auto& coinsTransform = coins->GetTransform();
        moves = Platform::WhenAll(TransformTweens::LocalRotate(girlTransform, _girlInitRotation, HideShowDuration).AwaitEnd(),
                                  TransformTweens::LocalMove(girlTransform, _girlInitPosition, HideShowDuration).AwaitEnd(),
                                  TransformTweens::LocalRotate(coinsTransform, _coinInitRotation, HideShowDuration).AwaitEnd(),
                                  TransformTweens::LocalMove(coinsTransform, _coinInitPosition, HideShowDuration).AwaitEnd());
    }
    catch (...)
    {
        // Turns the throw into a failed task, so a missing card and a failed move reach the same
        // handler in `HideCatching`.
        moves = Platform::Task<>::FromException(std::current_exception());
    }
    return HideCatching(std::move(moves), _logger, std::move(dialogTag));
}

Platform::Task<> ResultAnimation::HideCatching(Platform::Task<> moves, std::shared_ptr<Platform::ILogger> logger,
                                               std::string dialogTag)
{
    // Being static with by-value parameters, this coroutine keeps what it needs in its own frame
    // and does not touch the component after the wait. The exception ends here, so the caller's
    // await finishes normally.
    bool failed = false;
    try
    {
        co_await moves;
    }
    catch (...)
    {
        failed = true;
    }
    if (failed)
        (logger ? *logger : Platform::DefaultLogger()).LogWarning(dialogTag, "Failed to play Hide animation");
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Dialogs::Submit

namespace Drapo::DressUp::Views::Clothes
{

// The two sides are independent: with only a front picture set, the front is drawn and the back
// renderer is cleared and disabled, which removes a sprite left from before. A missing renderer is
// skipped.
void DefaultImageSetter::Wear()
{
    if (auto* renderer = front.Get())
    {
        renderer->SetSprite(defaultFront);
        renderer->SetEnabled(defaultFront.has_value());
    }
    if (auto* renderer = back.Get())
    {
        renderer->SetSprite(defaultBack);
        renderer->SetEnabled(defaultBack.has_value());
    }
}

} // namespace Drapo::DressUp::Views::Clothes
