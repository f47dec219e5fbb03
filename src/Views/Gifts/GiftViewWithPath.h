#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/Tweens/Tween.h"
#include "Views/Common/Tweeners/Lerps/PathLerp.h"
#include "Views/Common/Tweeners/TransformData.h"
#include "Views/Gifts/GiftView.h"

#include <vector>

namespace Drapo::PresentationLayer::Views::Gifts
{

// A gift that can fly: its path (a `PathLerp` that places this view) runs from where the gift
// stands to where it goes, and `Collect` flies it there. Its slide-in also swings its tilt from
// the other side (with `animateRotation`). Kept in the "default" view pool. Main thread only.
class GiftViewWithPath : public GiftView
{
public:
    Platform::Engine::Ref<Common::Tweeners::Lerps::PathLerp> path;
    float collectionTime = 0.5f;
    // The ease of the flight over its time (linear when the template gives none).
    Platform::Engine::AnimationCurve easing;
    bool animateRotation = true;

    void SetPath(const std::vector<Common::Tweeners::TransformData>& points);
    // Starts the flight along the path after `delay` seconds, over `collectionTime`, and answers
    // it (a view disabled on the way stops where it is).
    Platform::Engine::Tween Collect(float delay);

    Platform::Task<> Animate(int xDirection) override;

protected:
    void OnDisable() override;

private:
    Platform::Engine::Tween _currentTween;
};

} // namespace Drapo::PresentationLayer::Views::Gifts
