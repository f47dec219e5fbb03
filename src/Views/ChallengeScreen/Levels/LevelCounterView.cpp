/*
 * Shows a level with its progress and opens the threshold dialog on a tap. Awake ties the button
 * to OpenDialog, which starts OpenThresholds and does not wait for it. That coroutine works on its
 * own shared handles and never touches the view, so it can finish after the view is gone.
 */
#include "Views/ChallengeScreen/Levels/LevelCounterView.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Views/Levels/LevelThresholdDialog.h"

#include <exception>
#include <string>
#include <utility>

namespace Drapo::PresentationLayer::Views::ChallengeScreen
{

namespace
{

// Holds the registry and the logger until the dialog has been fetched; the show runs on by
// itself.
Platform::Task<> OpenThresholds(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                                std::shared_ptr<Platform::ILogger> logger)
{
    // Kept for logging after the try block. Nobody awaits this task, so the log is where a failed
    // fetch shows up.
    std::exception_ptr failure;
    try
    {
        auto fetched = dialoguesSystem->Get<Levels::LevelThresholdDialog>();
        Platform::Engine::Ref<Levels::LevelThresholdDialog> dialog = co_await fetched;
        // An empty reference means that nothing opens, and nothing is logged either.
        if (auto* thresholds = dialog.Get())
            thresholds->Show().Forget();
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
        ::Framework::Logger::LoggerExtensions::LogErrorException(logger.get(), failure,
                                                                 "Level counter view open dialog click failed");
}

} // namespace

void LevelCounterView::Construct(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                                 std::shared_ptr<Platform::ILogger> logger)
{
    _dialoguesSystem = std::move(dialoguesSystem);
    _logger = std::move(logger);
}

void LevelCounterView::Awake()
{
    // Removed when the view is destroyed, so `this` is alive at every tap.
    if (auto* button = openDialogButton.Get())
        _click = button->OnClick().AddListener([this] { OpenDialog(); });
}

void LevelCounterView::OnDestroy()
{
    _click.Dispose();
    BaseViewWithPresenter::OnDestroy();
}

void LevelCounterView::OpenDialog()
{
    // Without the dialog system a tap does nothing.
    if (_dialoguesSystem)
        OpenThresholds(_dialoguesSystem, _logger).Forget();
}

void LevelCounterView::UpdateLevelProgress(int level, float progress)
{
    const std::string text = std::to_string(level);
    if (auto* label = levelText.Get())
        label->SetText(text);
    // Progress arrives in percent and the ring takes a fraction: 45 becomes 0.45.
    if (auto* ring = progressImage.Get())
        ring->SetFillAmount(progress / 100.0f);
    // Switches on the number of characters, with no steps between: a text shorter than
    // MaximumLevelLength gives 0, any other 1, for every rectangle alike.
    const float wide = text.size() >= MaximumLevelLength ? 1.0f : 0.0f;
    for (const auto& lerp : rectLerps)
        if (auto* object = lerp.Get())
            object->SetProgress(wide);
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen
