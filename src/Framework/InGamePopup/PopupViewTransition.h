#pragma once

#include "Framework/InGamePopup/BaseViewTransition.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/Tween.h"
#include "Platform/Engine/UI/RectTransform.h"

#include <vector>

namespace Framework::InGamePopup
{

// A popup view's own transition. In: the body grows from a flat line to its scale over
// `bodyAnimationDuration`, then its elements pop in one after another, each over
// `elementAnimationDuration` (all linear). Out: the body shrinks to nothing, then is
// deactivated and given its scale back.
class PopupViewTransition final : public BaseViewTransition
{
public:
    Platform::Engine::Ref<Platform::Engine::RectTransform> bodyContent;
    float bodyAnimationDuration = 0.2f;
    // The body's elements, in showing order.
    std::vector<Platform::Engine::Ref<Platform::Engine::RectTransform>> elenentContents;
    float elementAnimationDuration = 0.1f;

    Platform::Task<> PlayInAsync() override;
    Platform::Task<> PlayOutAsync() override;
    void OnDisposed() override;

protected:
    void OnDestroy() override { OnDisposed(); }

private:
    Platform::Engine::Tween _running;
};

} // namespace Framework::InGamePopup
