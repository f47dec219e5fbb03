/*
 * Builds one endless sequence out of a pulse per dot and keeps it in `_loader`, the handle that
 * showing again, hiding and destruction all kill. Each pulse is placed in the loop at its own
 * offset, and the loop's kill callback carries the scales and colours the dots must return to.
 */
#include "Views/Common/DotLoader.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Tweens/TransformTweens.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::Common
{

using Platform::Engine::Color;
using Platform::Engine::Image;
using Platform::Engine::Ref;
using Platform::Engine::Tweens;
using Platform::Engine::Vector3;

namespace
{

Platform::Engine::Tweener<Color> ColorTo(Image& image, Color end, float duration)
{
    return Tweeners::Detail::TweenOf<Color>(
        image, [](Image& i) { return i.Color(); }, [](Image& i, Color value) { i.SetColor(value); }, end,
        duration);
}

} // namespace

void DotLoader::ShowProgress(float)
{
    GetGameObject().SetActive(true);
    // Ends a loop still running before the dots are read below, so that its kill callback has put
    // their scales back and a half-grown scale is not recorded as the resting one.
    _loader.Kill(false);
    _loader = {};
    if (dotsImages.empty())
        return;
    struct Rest
    {
        Ref<Image> dot;
        Vector3 scale;
        Color color;
    };
    std::vector<Rest> rests;
    auto loop = Tweens::NewSequence();
    for (std::size_t i = 0; i < dotsImages.size(); ++i)
    {
        Image& dot = Tweeners::Detail::Require(dotsImages[i], "dotsImages");
        const Vector3 scale = dot.GetTransform().LocalScale();
        Color start = dot.Color();
        // Only the alpha is replaced, so a dot keeps its own tint; it also rests at this alpha
        // after hiding, not at the one it had before.
        start.a = startAlpha;
        dot.SetColor(start);
        Color bright = start;
        bright.a = targetAlpha;
        rests.push_back({Ref<Image>(dot), scale, start});
        auto pulse = Tweens::NewSequence();
        pulse
            .Append(Platform::Engine::TransformTweens::Scale(dot.GetTransform(), Vector3::One() * targetScale,
                                                             scaleTime))
            .Join(ColorTo(dot, bright, scaleTime))
            .Append(Platform::Engine::TransformTweens::Scale(dot.GetTransform(), scale, scaleTime))
            .Join(ColorTo(dot, start, scaleTime));
        // With the default values dot 2 starts at 0.8 s and its pulse lasts 2 s, so three dots
        // make a pass of 2.8 s.
        loop.Insert(dotDelay * static_cast<float>(i), pulse);
    }
    loop.SetLoops(-1, Platform::Engine::LoopType::Restart)
        .SetTarget(this)
        .OnKill(
            [rests]
            {
                // The list is captured by copy because the callback outlives this call; a dot
                // destroyed in the meantime is passed over.
                for (const auto& rest : rests)
                    if (Image* dot = rest.dot.Get())
                    {
                        dot->GetTransform().SetLocalScale(rest.scale);
                        dot->SetColor(rest.color);
                    }
            });
    _loader = loop;
}

void DotLoader::HideProgress()
{
    _loader.Kill(true);
    _loader = {};
    GetGameObject().SetActive(false);
}

void DotLoader::OnDestroy()
{
    _loader.Kill(false);
}

} // namespace Drapo::PresentationLayer::Views::Common
