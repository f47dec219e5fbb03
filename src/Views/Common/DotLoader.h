#pragma once

#include "Api/Progress/IProgress.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/Sequence.h"
#include "Platform/Engine/UI/Image.h"

#include <vector>

namespace Drapo::PresentationLayer::Views::Common
{

// Dots pulsing one after another, endlessly: dot i starts `dotDelay` × i after each pass
// begins, grows to `targetScale` and brightens to `targetAlpha` over `scaleTime`, then goes back
// to its scale and to `startAlpha` over `scaleTime` again; the pass restarts when the last dot
// is done. Hiding ends the loop, puts every dot back, and deactivates the loader.
class DotLoader : public Platform::Engine::Behaviour, public ApplicationLayer::IProgress
{
public:
    float scaleTime = 1.0f;
    float dotDelay = 0.4f;
    float targetScale = 1.2f;
    float targetAlpha = 1.0f;
    float startAlpha = 0.4f;
    std::vector<Platform::Engine::Ref<Platform::Engine::Image>> dotsImages;

    // The speed is not used.
    void ShowProgress(float rotatingSpeed) override;
    void HideProgress() override;

protected:
    void OnDestroy() override;

private:
    void Show() { ShowProgress(0.0f); }
    void Hide() { HideProgress(); }

    Platform::Engine::Sequence _loader;
};

} // namespace Drapo::PresentationLayer::Views::Common
