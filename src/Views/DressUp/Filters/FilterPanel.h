#pragma once

#include "Api/Localization/ILocalization.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/Task.h"
#include "Presenters/DressUp/Filters/FilterTextDto.h"
#include "Views/DressUp/Filters/FilterPanelActionType.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::DressUp::Filters
{

// One button of the panel: the object shown or hidden, the button, its text, and the rectangle
// moved between its two anchored heights.
struct FilterPanelButton
{
    Platform::Engine::Ref<Platform::Engine::GameObject> Root;
    Platform::Engine::Ref<Platform::Engine::Button> Button;
    Platform::Engine::Ref<Platform::Engine::Label> Text;
    Platform::Engine::Ref<Platform::Engine::RectTransform> AnimateTransform;
    float SelectedYPos = 0.0f;
    float UnselectedYPos = 0.0f;
};

// The frame of the filter: header, the count of selected options, the dropdowns' container and
// the Back, Close, Clear and Show buttons. It holds display state only and reports taps as
// `PanelActionInvoked`.
//
// Buttons. While nothing is selected it offers Close; once something is, Clear and Show (with
// the found count on Show). A change between the two moves Clear and Show over `MoveSeconds`;
// counter updates during a move are applied when it ends (the last one wins), and the first
// update always moves. Back is heard while the panel is active. `VisibilityChanged` tells its
// view when the panel was shown or hidden. Main thread only.
class FilterPanel : public Platform::Engine::Behaviour
{
public:
    static constexpr float MoveSeconds = 0.5f;

    enum class ButtonsState
    {
        None = 0,
        Selected = 1,
        Unselected = 2,
    };

    FilterPanelButton back;
    FilterPanelButton close;
    FilterPanelButton clear;
    FilterPanelButton show;
    Platform::Engine::Ref<Platform::Engine::RectTransform> container;
    Platform::Engine::Ref<Platform::Engine::Label> countSelectedFilters;
    Platform::Engine::Ref<Platform::Engine::Label> headerText;

    void Construct(std::shared_ptr<Api::Localization::ILocalization> localization);
    using InjectMethod = Platform::DI::Method<&FilterPanel::Construct>;

    Platform::Rx::Observable<bool> VisibilityChanged() const { return _visibilityChanged.AsObservable(); }
    Platform::Rx::Observable<FilterPanelActionType> PanelActionInvoked() const
    {
        return _panelActionInvoked.AsObservable();
    }

    Platform::Engine::RectTransform& Container() const;
    void SetHeader(const Presenters::DressUp::Filters::FilterTextDto& text);
    void UpdateCounters(int selected, int found);

    ButtonsState ActiveState() const { return _activeState; }
    bool Animating() const { return _animating; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ApplyState(ButtonsState state);
    static Platform::Task<> RunTransition(Platform::Engine::Ref<FilterPanel> panel, ButtonsState state);
    Platform::Task<> MoveButtons(bool selected);
    void Listen(FilterPanelButton& button, Platform::Rx::Disposable& handle, FilterPanelActionType action);
    void StopListening(Platform::Rx::Disposable& handle);

    std::shared_ptr<Api::Localization::ILocalization> _localization;
    Platform::Rx::Subject<bool> _visibilityChanged;
    Platform::Rx::Subject<FilterPanelActionType> _panelActionInvoked;
    ButtonsState _activeState = ButtonsState::None;
    ButtonsState _lastRequestedState = ButtonsState::None;
    bool _animating = false;
    Platform::Rx::Disposable _backClick;
    Platform::Rx::Disposable _closeClick;
    Platform::Rx::Disposable _clearClick;
    Platform::Rx::Disposable _showClick;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Filters
