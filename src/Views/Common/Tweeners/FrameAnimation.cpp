/*
 * Plays a list of sprites on two images with a repeating timer and a pair of alpha tweens. Each
 * tick calls FrameStep, which kills the previous tweens, sets both sprites and starts the next
 * cross-fade. Stop ends the timer alone: fades under way play out, and the frame index is kept, so
 * a later Run goes on from there. OnDestroy ends the timer and the fades.
 */
#include "Views/Common/Tweeners/FrameAnimation.h"

#include "Platform/Engine/Color.h"
#include "Platform/Rx/Timers.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

using Platform::Engine::Color;
using Platform::Engine::Image;

namespace
{

Platform::Engine::Tweener<float> FadeAlpha(Image& image, float end, float duration)
{
    return Detail::TweenOf<float>(
        image, [](Image& i) { return i.Color().a; },
        [](Image& i, float alpha)
        {
            Color color = i.Color();
            color.a = alpha;
            i.SetColor(color);
        },
        end, duration);
}

} // namespace

FrameAnimation::FrameAnimation() : fadeCurve(Detail::LinearCurve()), appearCurve(Detail::LinearCurve()) {}

void FrameAnimation::Run()
{
    Stop();
    // The timer's subscription is disposed by Stop and by the component's end: `this` is alive
    // whenever it ticks.
    _disposable = Platform::Rx::Interval(Platform::TimeSpan::FromSeconds(frameInterval))
                      .Subscribe([this](const std::int64_t&) { FrameStep(); });
}

void FrameAnimation::Stop()
{
    _disposable.Dispose();
    _disposable = {};
}

void FrameAnimation::OnDestroy()
{
    Stop();
    _fade.Kill(false);
    _appear.Kill(false);
}

void FrameAnimation::FrameStep()
{
    // The fades last a whole interval, so the old pair may still be running at this tick and would
    // write its alpha over the values set below.
    _fade.Kill(false);
    _appear.Kill(false);
    if (frames.empty())
        throw Platform::ArgumentException("A frame animation needs at least one frame.");
    const int count = static_cast<int>(frames.size());
    // The index moves before it is shown: with three frames the first tick shows 1 over 2, the
    // next 2 over 0, the third 0 over 1.
    _currentFrame = (_currentFrame + 1) % count;
    Image& current = Detail::Require(currentFrameImage, "currentFrameImage");
    Image& next = Detail::Require(nextFrameImage, "nextFrameImage");
    current.SetSprite(frames[static_cast<std::size_t>(_currentFrame)]);
    next.SetSprite(frames[static_cast<std::size_t>((_currentFrame + 1) % count)]);
    // The front image turns opaque with the sprite the back image has just faded in, which hides
    // the swap.
    Color front = current.Color();
    front.a = 1.0f;
    current.SetColor(front);
    next.SetColor({front.r, front.g, front.b, 0.0f});
    _fade = FadeAlpha(current, 0.0f, frameInterval).SetEase(fadeCurve);
    _appear = FadeAlpha(next, 1.0f, frameInterval).SetEase(appearCurve);
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
