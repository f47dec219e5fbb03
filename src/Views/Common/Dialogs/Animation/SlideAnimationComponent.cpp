/*
 * Moves a panel between positions that the subclasses supply and reports the outcome as a task.
 * Show and hide both stop the panel's running tweens, work out the target from its current size
 * and hand it to one shared slide. A failed show reaches the caller, while a failed hide ends as a
 * logged warning.
 */
#include "Views/Common/Dialogs/Animation/SlideAnimationComponent.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

#include <exception>

namespace Drapo::PresentationLayer::Views::Common::Dialogs::Animation
{

using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

namespace
{

Vector2 SizeOf(const RectTransform& panel)
{
    // Read anew for each slide, so a panel that was resized still travels its full width or
    // height.
    const auto rect = panel.Rect();
    return {rect.width, rect.height};
}

} // namespace

SlideAnimationComponent::SlideAnimationComponent(RectTransform& panel,
                                                 std::shared_ptr<Platform::ILogger> logger)
    : _panel(panel), _logger(logger ? std::move(logger) : Platform::DefaultLoggerShared())
{
}

Platform::Task<> SlideAnimationComponent::SlideTo(Vector2 end)
{
    RectTransform& panel = Tweeners::Detail::Require(_panel, "panel");
    auto slide = Tweeners::Detail::TweenOf<Vector2>(
        panel, [](RectTransform& r) { return r.AnchoredPosition(); },
        [](RectTransform& r, Vector2 value) { r.SetAnchoredPosition(value); }, end, Duration);
    return slide.AwaitEnd();
}

Platform::Task<> SlideAnimationComponent::ShowExternal()
{
    try
    {
        RectTransform& panel = Tweeners::Detail::Require(_panel, "panel");
        // An earlier slide left running would keep writing the same position and fight the new
        // one.
        Platform::Engine::Tweens::Kill(&panel);
        const Vector2 size = SizeOf(panel);
        // Placed before activation so that the panel does not appear at its old position first.
        panel.SetAnchoredPosition(ShowStart(size));
        panel.GetGameObject().SetActive(true);
        // The target is worked out from the start position just set. A bottom panel 600 high
        // starts at (0, 0) and ends at (0, 600); a left panel 300 wide goes from (-300, 0) to (0,
        // 0).
        return SlideTo(ShownAt(panel.AnchoredPosition(), size));
    }
    catch (...)
    {
        // This method is no coroutine, so a thrown error is turned into a failed task by hand.
        return Platform::Task<>::FromException(std::current_exception());
    }
}

Platform::Task<> SlideAnimationComponent::HideExternal(std::string dialogTag)
{
    Platform::Task<> slide = Platform::Task<>::CompletedTask();
    try
    {
        RectTransform& panel = Tweeners::Detail::Require(_panel, "panel");
        Platform::Engine::Tweens::Kill(&panel);
        slide = SlideTo(HiddenAt(panel.AnchoredPosition(), SizeOf(panel)));
    }
    catch (...)
    {
        // An error while starting the slide takes the same path as one during it, and both end in
        // the warning.
        slide = Platform::Task<>::FromException(std::current_exception());
    }
    return HideCatching(std::move(slide), _logger, std::move(dialogTag));
}

// Static, with its own copies of the logger and tag, so it does not touch the component while
// waiting.
Platform::Task<> SlideAnimationComponent::HideCatching(Platform::Task<> slide,
                                                       std::shared_ptr<Platform::ILogger> logger,
                                                       std::string dialogTag)
{
    bool failed = false;
    try
    {
        co_await slide;
    }
    catch (...)
    {
        failed = true;
    }
    if (failed)
        logger->LogWarning(dialogTag, "Failed to play Hide animation");
}

} // namespace Drapo::PresentationLayer::Views::Common::Dialogs::Animation
