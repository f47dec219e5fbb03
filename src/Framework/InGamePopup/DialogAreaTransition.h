#pragma once

#include "Framework/InGamePopup/BaseViewTransition.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/Tweener.h"
#include "Platform/Engine/UI/CanvasGroup.h"

namespace Framework::InGamePopup
{

// The popup area's fade: in from 0 to the opacity its canvas group had when the component was
// made, out to 0, each over `animationDuration`. Without a canvas group both only warn.
class DialogAreaTransition final : public BaseViewTransition
{
public:
    static constexpr const char* Tag = "DialogAreaTransition";

    Platform::Engine::Ref<Platform::Engine::CanvasGroup> canvasGroup;
    float animationDuration = 0.2f;

    Platform::Task<> PlayInAsync() override;
    Platform::Task<> PlayOutAsync() override;
    void OnDisposed() override;

protected:
    void Awake() override;
    void OnDestroy() override { OnDisposed(); }

private:
    Platform::Task<> FadeTo(float alpha);

    float _initAlpha = 1.0f;
    Platform::Engine::Tweener<float> _fade;
};

} // namespace Framework::InGamePopup
