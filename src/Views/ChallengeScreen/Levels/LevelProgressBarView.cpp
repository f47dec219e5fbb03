/*
 * Connects the bar's widgets to a presenter that the view builds for itself in `Start`. Numbers
 * and rewards come in through the two update methods, while a tap goes straight to the dialog
 * system without passing through the presenter. Injection has to come before `Start`, which throws
 * without a presenter builder. Widgets that are not set are skipped.
 */
#include "Views/ChallengeScreen/Levels/LevelProgressBarView.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Text/Formatter.h"
#include "Views/Levels/LevelThresholdDialog.h"

#include <exception>
#include <utility>

namespace Drapo::PresentationLayer::Views::ChallengeScreen
{

namespace
{

// A failure is written to the log, then left to the unobserved-failure handler.
Platform::Task<> ShowThresholds(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                                std::shared_ptr<Platform::ILogger> logger)
{
    // Both pointers are by-value parameters and so live in the coroutine frame: the dialog system
    // and the logger last until this task ends, even if the view is destroyed while the dialog is
    // open.
    std::exception_ptr failure;
    try
    {
        Platform::Task<> shown = dialoguesSystem->Show<Levels::LevelThresholdDialog>();
        co_await shown;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        (logger ? *logger : Platform::DefaultLogger()).LogException(failure);
        std::rethrow_exception(failure);
    }
}

} // namespace

void LevelProgressBarView::Construct(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                                     std::shared_ptr<Platform::ILogger> logger)
{
    _dialoguesSystem = std::move(dialoguesSystem);
    _logger = std::move(logger);
}

void LevelProgressBarView::Start()
{
    if (!PresenterBuilder)
        throw Platform::InvalidOperationException(Name() + ": the view was not injected, so it has no presenter builder");
    _presenter = PresenterBuilder->Build<Presenters::ChallengeScreen::ProgressBarPresenter,
                                         Presenters::ChallengeScreen::IProgressBarView>(this);
    _presenter->OnStart();
    // Removed when the view is destroyed, so `this` is alive at every tap.
    if (auto* button = openProgressButton.Get())
        _click = button->OnClick().AddListener([this] { OpenProgress(); });
}

void LevelProgressBarView::OnDestroy()
{
    // Taps stop before the presenter ends. The presenter is still null if `Start` threw or never
    // ran, hence the check.
    _click.Dispose();
    if (_presenter)
        _presenter->End();
}

void LevelProgressBarView::OpenProgress()
{
    if (_dialoguesSystem)
        ShowThresholds(_dialoguesSystem, _logger).Forget();
}

void LevelProgressBarView::UpdateSlider(float minValue, int maxValue, int currentValue)
{
    if (auto* slider = progressSlider.Get())
    {
        // The maximum first: a minimum above the old maximum would otherwise be pulled down.
        slider->SetMaxValue(static_cast<float>(maxValue));
        slider->SetMinValue(minValue);
        // The value goes last, when both ends of the new range are in place: on a move from 0-100
        // to 100-250, a value of 180 is set against the new range and not the old one. Listeners
        // to the slider's value are not called.
        slider->SetValueWithoutNotify(static_cast<float>(currentValue));
    }
    // The caption sets the current value against the upper end: 1500 and 2000 read 1,500 / 2,000
    // where a comma groups thousands.
    if (auto* label = inspirationText.Get())
        label->SetText(Platform::Text::Format(CaptionFormat, currentValue, maxValue));
}

void LevelProgressBarView::UpdateLevelRewards(int level,
                                              const std::vector<Shared::Models::Rewards::Responses::RewardModel>& rewards)
{
    if (auto* label = currentLevel.Get())
        label->SetText(Platform::Text::Format("{0}", level));
    if (auto* spawner = rewardsSpawner.Get())
        spawner->Spawn(rewards);
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen
