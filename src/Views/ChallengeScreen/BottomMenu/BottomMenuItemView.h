#pragma once

#include "Api/Navigation/INavigationService.h"
#include "Framework/Core/Views/BaseView.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Framework/ViewPool/IView.h"
#include "Platform/Core/Disposable.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Image.h"
#include "Views/Common/Tweeners/TweenGroup.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu
{

// The look of one menu button: its normal and its selected image.
struct BottomItemStyle
{
    std::optional<Platform::Engine::Sprite> NormalSprite;
    Platform::Engine::Color NormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::optional<Platform::Engine::Sprite> SelectedSprite;
    Platform::Engine::Color SelectedColor{1.0f, 1.0f, 1.0f, 1.0f};
};

using StyleDictionary = std::map<Api::Navigation::NavigationState, BottomItemStyle>;

// The styles of the menu's buttons by state (data of the menu's template).
struct BottomMenuStyleDictionary
{
    StyleDictionary styles;
};

// One pooled button of the bottom menu, shown for a state: its style (none hides it), the grey of
// a button the onboarding has not enabled yet, its badge and its highlight. A tap raises `Click`
// with its state. Main thread only.
class BottomMenuItemView : public Framework::Core::Views::BaseView,
                           public ApplicationLayer::ViewPool::IView<Api::Navigation::NavigationState>,
                           public ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    Platform::Engine::Ref<Platform::Engine::Image> normalImage;
    Platform::Engine::Ref<Platform::Engine::Image> activeImage;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> notificationTweens;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> activationTweens;
    Platform::Engine::Ref<Platform::Engine::Button> button;
    std::shared_ptr<const BottomMenuStyleDictionary> styles;

    // Also clears the badge flag, so that a reused button takes the next badge.
    void Show(const Api::Navigation::NavigationState& state) override;
    void ApplyStyle(Api::Navigation::NavigationState state);
    void InteractableButtonState(bool enable);
    bool Interactable() const;
    void Select();
    void Deselect();
    void SetNotification(bool active);
    Platform::Disposable OnClick(std::function<void(Api::Navigation::NavigationState)> handler);

    Api::Navigation::NavigationState State() const { return _buttonState; }
    bool NotificationActive() const { return _notificationActive; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _notificationActive = false;
    Api::Navigation::NavigationState _buttonState = Api::Navigation::NavigationState::Home;
    std::function<void(Api::Navigation::NavigationState)> _click;
    Platform::Disposable _buttonListener;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu
