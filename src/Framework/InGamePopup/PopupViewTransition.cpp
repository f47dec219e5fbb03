/*
 * Plays a popup body's opening and closing as scale tweens, with one tween handle, `_running`,
 * shared by both directions. PlayInAsync builds a sequence of body first, then elements, and
 * PlayOutAsync builds a single shrink; each kills whatever `_running` still holds, stores its own
 * tween there and returns that tween's end to be awaited. Disposal kills the stored tween, so a
 * tween that is not stored there could not be stopped by it. Both directions throw a
 * NullReferenceException when the body is not set.
 */
#include "Framework/InGamePopup/PopupViewTransition.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Tweens/TransformTweens.h"
#include "Platform/Engine/Tweens/Tweens.h"

namespace Framework::InGamePopup
{

using Platform::Engine::RectTransform;
using Platform::Engine::TransformTweens;
using Platform::Engine::Tweens;
using Platform::Engine::Vector3;

namespace
{

RectTransform& Body(const Platform::Engine::Ref<RectTransform>& body)
{
    if (!body)
        throw Platform::NullReferenceException("The popup transition has no body.");
    return *body;
}

} // namespace

Platform::Task<> PopupViewTransition::PlayInAsync()
{
    // The body is inactive while the starting scales are set, so no half-prepared popup shows.
    // Empty element references are skipped here and again when the sequence is built.
    RectTransform& body = Body(bodyContent);
    body.GetGameObject().SetActive(false);
    for (const auto& element : elenentContents)
        if (auto* rect = element.Get())
            rect->SetLocalScale(Vector3::Zero());
    // The target scale has to be read before the body is flattened: a body at (1, 1, 1) starts
    // from (1, 0, 1) and grows back to (1, 1, 1). Read afterwards, the target would itself be
    // flat.
    const Vector3 target = body.LocalScale();
    body.SetLocalScale({target.x, 0.0f, target.z});
    body.GetGameObject().SetActive(true);
    auto sequence = Tweens::NewSequence();
    sequence.Append(
        TransformTweens::Scale(body, target, bodyAnimationDuration).SetEase(Platform::Engine::Ease::Linear));
    // Each element adds its own step, so the length grows with the list: with the default
    // durations and three elements, 0.2 + 3 * 0.1 = 0.5 seconds.
    for (const auto& element : elenentContents)
        if (auto* rect = element.Get())
            sequence.Append(TransformTweens::Scale(*rect, Vector3::One(), elementAnimationDuration)
                                .SetEase(Platform::Engine::Ease::Linear));
    sequence.SetTarget(this);
    _running.Kill(false);
    _running = sequence;
    return sequence.AwaitEnd();
}

Platform::Task<> PopupViewTransition::PlayOutAsync()
{
    RectTransform& body = Body(bodyContent);
    // Taken before the shrink starts, because PlayInAsync reads the body's current scale as its
    // target: a body left at zero would open to nothing the next time.
    const Vector3 remembered = body.LocalScale();
    Platform::Engine::Ref<RectTransform> ref(body);
    auto shrink = TransformTweens::Scale(body, Vector3::Zero(), bodyAnimationDuration)
                      .SetEase(Platform::Engine::Ease::Linear)
                      .OnComplete(
                          [ref, remembered]
                          {
                              // The body may be gone by the time the tween completes, so the
                              // callback holds a Ref and tests it. It deactivates the body before
                              // restoring the scale, otherwise the full-size popup would show
                              // again.
                              if (!ref)
                                  return;
                              ref->GetGameObject().SetActive(false);
                              ref->SetLocalScale(remembered);
                          });
    _running.Kill(false);
    _running = shrink;
    return shrink.AwaitEnd();
}

void PopupViewTransition::OnDisposed()
{
    _running.Kill(false);
}

} // namespace Framework::InGamePopup
