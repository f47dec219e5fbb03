#pragma once

#include "Platform/Core/Logger.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Views/Common/Tweeners/TweenGroup.h"
#include "Views/DressUp/Animations/BaseAnimationComponent.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::DressUp::Animations
{

// Every fade and slide below takes `Duration`; each component stops its own running tweens
// before it starts new ones.
inline constexpr float Duration = 0.3f;

// Shows at once; hides 0.4 s later (a show meanwhile stops that and keeps the object active).
class DisableAnimationComponent final : public BaseAnimationComponent
{
public:
    static constexpr float HideDelay = 0.4f;
    void ShowExternal() override;
    void HideExternal() override;

protected:
    void OnDestroy() override;
};

// Shows by running the show group from its start, hides by running the hide group.
class DoubleTweenGroupAnimationComponent final : public BaseAnimationComponent
{
public:
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> showTweenGroup;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> hideTweenGroup;
    void ShowExternal() override;
    void HideExternal() override;
};

// A button that fades in (active first) and fades out (then inactive) through `blockImage`.
// Without the image it logs a warning and only activates or deactivates the object.
class FadeButtonAnimationComponent final : public BaseAnimationComponent
{
public:
    static constexpr const char* Tag = "FadeButtonAnimationComponent";
    Platform::Engine::Ref<Platform::Engine::Image> blockImage;

    void Construct(std::shared_ptr<Platform::ILogger> logger) { _logger = std::move(logger); }
    using InjectMethod = Platform::DI::Method<&FadeButtonAnimationComponent::Construct, BaseAnimationComponent>;

    void ShowExternal() override;
    void HideExternal() override;

private:
    bool WarnWithoutImage();
    std::shared_ptr<Platform::ILogger> _logger;
};

// The same fades on a canvas group.
class FadeCanvasGroupComponent final : public BaseAnimationComponent
{
public:
    Platform::Engine::Ref<Platform::Engine::CanvasGroup> blockImage;
    void ShowExternal() override;
    void HideExternal() override;
};

// The same fades on a text's colour.
class FadeTextAnimationComponent final : public BaseAnimationComponent
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> blockImage;
    void ShowExternal() override;
    void HideExternal() override;
};

// A left panel that makes room for `rightPanel`: shown, its right offset is minus that panel's
// width (taken when it starts); hidden, 0.
class LeftPanelAnimationComponent final : public BaseAnimationComponent
{
public:
    Platform::Engine::Ref<Platform::Engine::RectTransform> rightPanel;
    void ShowExternal() override;
    void HideExternal() override;

protected:
    void Start() override;

private:
    float _rightPanelWidth = 0.0f;
};

// Shown: left offset `offset`, right offset 0; hidden: left 0, right -`offset` (both together).
class OffsetAnimationComponent final : public BaseAnimationComponent
{
public:
    float offset = 0.0f;
    void ShowExternal() override;
    void HideExternal() override;

private:
    void MoveTo(float left, float right);
};

// A panel that slides in from the right edge (anchored x from plus to minus half its width) and
// back out, inactive once out. It starts out.
class RightPanelAnimationComponent final : public BaseAnimationComponent
{
public:
    void ShowExternal() override;
    void HideExternal() override;

protected:
    void Awake() override;

private:
    void SlideTo(float x, bool deactivate);
    float _width = 0.0f;
};

// Runs one group forward to show and backward to hide; it starts hidden (the group run backward
// once, the shown state untouched; the group's start values are taken first, so that this first
// run does not depend on which of the objects woke first).
class SingleTweenGroupAnimationComponent final : public BaseAnimationComponent
{
public:
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> showTweenGroup;
    void ShowExternal() override;
    void HideExternal() override;

protected:
    void Awake() override;
};

// A canvas group's object that fades in (active first) and out (then inactive).
class StoryAnimationComponent final : public BaseAnimationComponent
{
public:
    Platform::Engine::Ref<Platform::Engine::CanvasGroup> canvasGroup;
    void ShowExternal() override;
    void HideExternal() override;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Animations
