#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/Tweens/Tweener.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Rx/Disposable.h"

#include <vector>

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

// A two-image flip-book: every `frameInterval` (game time, the first tick one interval after
// `Run`) the front image shows the next frame and cross-fades into the back image, which shows
// the frame after it. Frames wrap around; at least one frame is needed.
class FrameAnimation : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Image> currentFrameImage;
    Platform::Engine::Ref<Platform::Engine::Image> nextFrameImage;
    std::vector<Platform::Engine::Sprite> frames;
    float frameInterval = 0.0f;
    Platform::Engine::AnimationCurve fadeCurve;
    Platform::Engine::AnimationCurve appearCurve;

    FrameAnimation();

    void Run();
    void Stop();

    int CurrentFrame() const { return _currentFrame; }

protected:
    void OnDestroy() override;

private:
    void FrameStep();

    int _currentFrame = 0;
    Platform::Rx::Disposable _disposable;
    Platform::Engine::Tweener<float> _fade;
    Platform::Engine::Tweener<float> _appear;
};

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
