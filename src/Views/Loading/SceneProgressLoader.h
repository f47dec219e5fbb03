#pragma once

#include "Platform/Engine/AsyncOperation.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/UI/Slider.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/Task.h"

#include <optional>

namespace Drapo::PresentationLayer::Views::Loading
{

// The bar of the start-up scene. When it starts it loads the scene `loadingSceneIndex` in single
// mode with the activation held, and fills the bar from left to right in 1 s, then drains it from
// right to left in 0.5 s, over and over, both eased by `animationCurve`. At the end of a fill
// where the load has reached 0.9 it allows the activation (which replaces the start-up scene) and
// stops: the activation never comes in the middle of a fill. Destroying it cancels the loop.
class SceneProgressLoader : public Platform::Engine::Behaviour
{
public:
    static constexpr float FillSeconds = 1.0f;
    static constexpr float DrainSeconds = 0.5f;
    static constexpr float ReadyProgress = 0.9f;

    int loadingSceneIndex = 0;
    Platform::Engine::Ref<Platform::Engine::Slider> progress;
    Platform::Engine::AnimationCurve animationCurve = Platform::Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static Platform::Task<> LoadingLoop(Platform::Engine::Ref<SceneProgressLoader> self,
                                        Platform::CancellationToken token);
    Platform::Task<> TweenBar(float end, float seconds);

    std::optional<Platform::Engine::AsyncOperation> _sceneLoading;
    std::optional<Platform::Task<>> _leftToRightLoading;
    std::optional<Platform::Task<>> _rightToLeftLoading;
    std::optional<Platform::CancellationTokenSource> _cancellationTokenSource;
};

} // namespace Drapo::PresentationLayer::Views::Loading
