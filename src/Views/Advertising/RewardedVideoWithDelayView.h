#pragma once

#include "Platform/Engine/Color.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Rx/ReactiveProperty.h"
#include "Presenters/Advertising/RewardedVideoWithDelayPresenter.h"
#include "Views/Advertising/BaseRewardedVideoView.h"
#include "Views/Common/Localization/Localizer.h"

#include <map>
#include <string>
#include <vector>

namespace Drapo::PresentationLayer::Views::Advertising
{

// The bank's free-diamonds button: asks for a video only while `Active`; each state shows its
// objects and colours (the template's settings), the countdown writes its caption and the time
// left in the timer colour, and `IsActive` is false while no video can be offered.
class RewardedVideoWithDelayView
    : public BaseRewardedVideoView<Presenters::Advertising::RewardedVideoWithDelayPresenter,
                                   Presenters::Advertising::IRewardedVideoWithDelayView>
{
public:
    struct TextSettingsData
    {
        Platform::Engine::Ref<Platform::Engine::Label> text;
        Platform::Engine::Color color;
    };
    struct BackgroundSettingsData
    {
        Platform::Engine::Ref<Platform::Engine::Image> image;
        Platform::Engine::Color color;
    };
    struct StateSettingsData
    {
        StateType stateType = StateType::Disable;
        std::vector<Platform::Engine::Ref<Platform::Engine::GameObject>> objectsForActivate;
        std::vector<Platform::Engine::Ref<Platform::Engine::GameObject>> objectsForDisable;
        std::vector<TextSettingsData> textSettings;
        std::vector<BackgroundSettingsData> backgroundSettings;
    };

    TextSettingsData timerTextSettings;
    Platform::Engine::Ref< ::Drapo::Common::Installers::Localization::Localizer> timerLocalization;
    std::vector<StateSettingsData> settingsData;
    Platform::Rx::ReactiveProperty<bool> IsActive{true};

    void ChangeViewState(StateType state) override;
    void Tick(const std::string& formattedTime) override;

    StateType State() const { return _state; }
    // The six upper-case hexadecimal digits RRGGBB of `color`.
    static std::string HexColor(const Platform::Engine::Color& color);

protected:
    void Start() override;
    void OnDestroy() override;
    void OnRewardedVideoCalled() override;

private:
    StateType _state = StateType::Disable;
    std::string _timerColor;
    std::map<StateType, StateSettingsData> _settings;
    Platform::Rx::Disposable _quit;
};

} // namespace Drapo::PresentationLayer::Views::Advertising
