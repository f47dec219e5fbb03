/*
 * Draws a countdown label from the calls of its presenter. A new model hides the label and goes to
 * the presenter, which calls back ShowTimer when the label may appear and Tick with the seconds
 * left; each tick formats the time, puts it into the cached localized format and writes the result
 * to the label. Construct has to run before the view wakes, since waking subscribes through the
 * localization service.
 */
#include "Framework/Timers/TimeoutView.h"

#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Text/OrderedMap.h"

#include <cstdio>

namespace Framework::Timers
{

namespace
{

// "RRGGBBAA" in upper-case hexadecimal.
std::string HexRgba(const Platform::Engine::Color& color)
{
    const auto c = color.ToColor32();
    // Eight hexadecimal digits and the terminating zero.
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return text;
}

} // namespace

void TimeoutView::Construct(std::shared_ptr<ITimeConvertorService> timeConvertorService,
                            std::shared_ptr<Drapo::Api::Localization::ILocalization> localizationService)
{
    _timeConvertorService = std::move(timeConvertorService);
    _localizationService = std::move(localizationService);
}

void TimeoutView::BuildPresenterIfNeeded()
{
    // Reached from both Awake and SetTimeoutModel: whichever comes first builds and starts the
    // presenter, and the other finds it there.
    if (_presenter)
        return;
    if (!PresenterBuilder)
        throw Platform::InvalidOperationException(Name() + ": the view was not injected, so it has no presenter builder");
    _presenter = PresenterBuilder->Build<TimeoutPresenter, ITimeoutView>(this);
    _presenter->OnStart();
}

void TimeoutView::Awake()
{
    BuildPresenterIfNeeded();
    SetBodyActive(false);
    // Both end in OnDestroy, before the presenter: `this` is alive whenever they run.
    _compositeDisposable.Add(Platform::Engine::Application::PauseChanged().Subscribe(
        [this](bool paused)
        {
            if (_presenter)
                _presenter->OnPause(paused);
        }));
    _languageChanged = _localizationService->LanguageHasChanged().Subscribe(
        [this]
        {
            // Only the format is replaced here; the text on screen follows with the next tick.
            RefreshLocalizedTimerText();
            return Platform::Task<>::CompletedTask();
        });
}

void TimeoutView::OnDestroy()
{
    // The pause subscription goes first, so no pause or resume reaches a presenter that has ended.
    _compositeDisposable.Dispose();
    if (_presenter)
        _presenter->End();
    _languageChanged.Dispose();
}

void TimeoutView::SetTimeoutModel(const TimeoutModel& model)
{
    BuildPresenterIfNeeded();
    // Hidden before SetModel, which can call ShowTimer within the call when the warning time is 0
    // or has already begun; in the reverse order the label would vanish right after its reveal.
    SetBodyActive(false);
    _presenter->SetModel(model, timeoutParameters.warningMinutes);
}

void TimeoutView::ShowTimer()
{
    RefreshLocalizedTimerText();
    SetBodyActive(true);
}

void TimeoutView::Tick(double seconds)
{
    std::string time;
    switch (timeoutParameters.timerFormatType)
    {
    case TimerFormatType::Voting:
    case TimerFormatType::Challenge:
        time = _timeConvertorService->ConvertTimeForVoting(seconds, true, true, true, true);
        break;
    case TimerFormatType::Bank:
        time = _timeConvertorService->ConvertTimeForBank(seconds, true, true, true, true);
        break;
    // Takes Streaks and any value without a case of its own.
    default:
        time = _timeConvertorService->ConvertTimeForStreaks(seconds);
        break;
    }
    // The tags go into the argument, so only the time is coloured and the words of the format
    // around it keep the label's colour.
    if (timeoutParameters.isColorApplied)
        time = "<#" + HexRgba(timeoutParameters.timeTextColor) + ">" + time + "</color>";
    Platform::Text::OrderedMap<std::string, std::string> args;
    args.Set("0", std::move(time));
    if (auto* label = body.Get())
        label->SetText(_localizationService->PathParameters(args, _localizedTimerText));
}

void TimeoutView::RefreshLocalizedTimerText()
{
    _localizedTimerText = _localizationService->GetLocalization(timeoutParameters.localizationKey);
}

void TimeoutView::SetBodyActive(bool active)
{
    // Without a label the view shows nothing, but the presenter still counts down and the
    // completion action still runs.
    if (auto* label = body.Get())
        label->GetGameObject().SetActive(active);
}

} // namespace Framework::Timers
