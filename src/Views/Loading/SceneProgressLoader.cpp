/*
 * Loads a scene in the background while a bar fills and drains in turn. `Start` creates the
 * cancellation source before the loop takes its token, and the loop lets the scene activate once a
 * fill ends with the load far enough along. Destroying the loader cancels the loop.
 */
#include "Views/Loading/SceneProgressLoader.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::Loading
{

using namespace Platform::Engine;
using Common::Tweeners::Detail::Require;

void SceneProgressLoader::Start()
{
    _cancellationTokenSource.emplace();
    _sceneLoading = Engine::Require().Scenes().LoadSceneAsync(loadingSceneIndex, LoadSceneMode::Single);
    // Holds the loaded scene back, as it would otherwise replace this one in the middle of a fill.
    _sceneLoading->SetAllowSceneActivation(false);
    LoadingLoop(Ref<SceneProgressLoader>(this), _cancellationTokenSource->Token()).Forget();
}

void SceneProgressLoader::OnDestroy()
{
    // The source is empty if `Start` has not run.
    if (_cancellationTokenSource)
    {
        _cancellationTokenSource->Cancel();
        _cancellationTokenSource->Dispose();
    }
}

Platform::Task<> SceneProgressLoader::TweenBar(float end, float seconds)
{
    Slider& slider = Require(progress, "progress");
    return Common::Tweeners::Detail::TweenOf<float>(
               slider, [](Slider& s) { return s.Value(); }, [](Slider& s, float value) { s.SetValue(value); }, end,
               seconds)
        .SetEase(animationCurve)
        .AwaitCompletion();
}

Platform::Task<> SceneProgressLoader::LoadingLoop(Ref<SceneProgressLoader> self, Platform::CancellationToken token)
{
    while (!token.IsCancellationRequested() && self)
    {
        Slider& bar = Require(self->progress, "progress");
        bar.SetValue(0.0f);
        bar.SetDirection(Slider::Direction::LeftToRight);
        self->_leftToRightLoading = self->TweenBar(1.0f, FillSeconds);
        Platform::Task<> fill = *self->_leftToRightLoading;
        co_await fill;
        // A cancel during the fill leaves by exception here, while one during the drain ends at
        // the loop's condition.
        token.ThrowIfCancellationRequested();
        if (!self)
            co_return;
        // Checked only after a full fill: a scene that becomes ready during a drain waits for that
        // drain and one more fill.
        if (self->_sceneLoading->Progress() >= ReadyProgress)
        {
            self->_sceneLoading->SetAllowSceneActivation(true);
            self->_cancellationTokenSource->Cancel();
            co_return;
        }
        // The value is still 1, so the bar stays full as it flips and then empties from the left,
        // in the direction it filled.
        Require(self->progress, "progress").SetDirection(Slider::Direction::RightToLeft);
        self->_rightToLeftLoading = self->TweenBar(0.0f, DrainSeconds);
        Platform::Task<> drain = *self->_rightToLeftLoading;
        co_await drain;
    }
}

} // namespace Drapo::PresentationLayer::Views::Loading
