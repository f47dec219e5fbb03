/*
 * Shows the pacing button's states and countdown. Start indexes the template's settings by state
 * and then starts the presenter, which drives the view through ChangeViewState and Tick. The last
 * state is also kept to decide whether a click may ask for a video.
 */
#include "Views/Advertising/RewardedVideoWithDelayView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Drapo::PresentationLayer::Views::Advertising
{

std::string RewardedVideoWithDelayView::HexColor(const Platform::Engine::Color& color)
{
    const auto byte = [](float channel) {
        return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    // Six digits and the terminator need seven characters. Clamping keeps each channel at two
    // digits: 1.0, 0.84, 0.0 gives FFD600.
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return text;
}

void RewardedVideoWithDelayView::Start()
{
    // The settings map and the timer colour must be ready before BuildPresenter, since the
    // presenter may change the state or tick as soon as it starts. If two entries share a state,
    // the later one wins.
    _settings.clear();
    for (const StateSettingsData& settings : settingsData)
        _settings[settings.stateType] = settings;
    _timerColor = HexColor(timerTextSettings.color);
    BuildPresenter();
    Subscribe();
    _quit = Platform::Engine::Application::Quitting().Subscribe([this](const Platform::Unit&) {
        if (Presenter)
            Presenter->DisposeCancellationSource();
    });
}

void RewardedVideoWithDelayView::OnDestroy()
{
    _quit.Dispose();
    Unsubscribe();
    IsActive.Dispose();
    BaseRewardedVideoView::OnDestroy();
}

void RewardedVideoWithDelayView::OnRewardedVideoCalled()
{
    // The button keeps its listener while it is grey, so clicks during the countdown are dropped
    // here.
    if (_state == StateType::Active)
        ShowAds();
}

void RewardedVideoWithDelayView::ChangeViewState(StateType state)
{
    _state = state;
    if (state == StateType::Disable)
    {
        // Objects and colours stay as they were; hiding the button is left to whoever follows
        // `IsActive`.
        IsActive.SetValue(false);
        return;
    }
    IsActive.SetValue(true);
    const auto found = _settings.find(state);
    if (found == _settings.end())
        return;
    const StateSettingsData& settings = found->second;
    // Activation comes first, so an object listed on both sides ends up off.
    for (const auto& object : settings.objectsForActivate)
        if (object)
            object->SetActive(true);
    for (const auto& object : settings.objectsForDisable)
        if (object)
            object->SetActive(false);
    for (const auto& text : settings.textSettings)
        if (text.text)
            text.text->SetColor(text.color);
    for (const auto& background : settings.backgroundSettings)
        if (background.image)
            background.image->SetColor(background.color);
}

void RewardedVideoWithDelayView::Tick(const std::string& formattedTime)
{
    if (!timerTextSettings.text)
        return;
    const std::string caption = timerLocalization ? timerLocalization->Text() : std::string();
    // The colour tag wraps only the time, so the caption keeps the label's own colour. Without a
    // localizer just the time is shown.
    timerTextSettings.text->SetText(caption + "<color=#" + _timerColor + "> " + formattedTime + "</color>");
}

} // namespace Drapo::PresentationLayer::Views::Advertising
