/*
 * Runs one remote image load at a time. Load and LoadTask both go through Start, which ends the
 * task of the earlier load, disposes its loader and prepares a new one without starting it.
 * LoadTask then adds the callbacks that complete its task, so they are in place before loading
 * begins.
 */
#include "Views/ChallengeScreen/Streaks/Dialogs/ImageLoadComponent.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks::Dialogs
{

ApplicationLayer::ImageLoader& ImageLoadComponent::Start(std::string url, int version, bool ignoreVersion)
{
    if (auto* tween = loadTween.Get())
    {
        tween->InitAll();
        tween->ResetAll();
    }
    EndPending();
    if (_loader)
        _loader->Dispose();
    _loader = std::make_unique<ApplicationLayer::ImageLoader>();
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> tween = loadTween;
    // The end action holds a Ref to the tween instead of this component and looks it up again when
    // it runs.
    _loader->WithUrl(std::move(url)).IgnoreCache(ignoreVersion).WithVersion(version).WithEndAction(
        [tween]
        {
            if (auto* played = tween.Get())
                played->RunAllForce();
        });
    if (auto* target = image.Get())
        _loader->Into(*target);
    return *_loader;
}

void ImageLoadComponent::Load(std::string url, int version, bool ignoreVersion)
{
    Start(std::move(url), version, ignoreVersion).StartLoading();
}

Platform::Task<> ImageLoadComponent::LoadTask(std::string url, int version, bool ignoreVersion)
{
    ApplicationLayer::ImageLoader& loader = Start(std::move(url), version, ignoreVersion);
    Platform::TaskCompletionSource<> done;
    _pending = done;
    loader.WithDownloadedAction([done](const Platform::Engine::Sprite&) mutable { done.TrySetResult(); })
        .WithErrorAction([done](const std::string&) mutable { done.TrySetResult(); })
        .WithCancelAction([done]() mutable { done.TrySetResult(); });
    loader.StartLoading();
    // With an empty address the task completes here, without relying on a callback.
    if (loader.Url().empty())
        done.TrySetResult();
    return done.Task();
}

void ImageLoadComponent::EndPending()
{
    // The field is emptied before the task completes, so a waiter that resumes at once and loads
    // again keeps its new entry.
    if (auto pending = std::exchange(_pending, std::nullopt))
        pending->TrySetResult();
}

void ImageLoadComponent::Dispose()
{
    EndPending();
    if (_loader)
        _loader->Dispose();
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks::Dialogs
