#pragma once

#include "Framework/Core/Views/BaseView.h"
#include "Framework/Device/IVibrationService.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Presenters/ChallengeScreen/BottomMenu/BottomMenuPresenter.h"
#include "Presenters/ChallengeScreen/BottomMenu/IBottomMenuView.h"
#include "Views/ChallengeScreen/BottomMenu/BottomMenuItemView.h"
#include "Views/Common/Tweeners/TweenGroup.h"

#include <functional>
#include <map>
#include <memory>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu
{

// The row of bottom-menu buttons, taken from the pool "default" under `itemContainer`. It builds
// and starts its presenter when it starts; `Unsubscribe` stops it and gives the buttons back,
// `Subscribe` starts it again (a host that detaches and reattaches the menu). A tap gives a light
// haptic touch. Main thread only.
class BottomMenuView : public Framework::Core::Views::BaseView, public Presenters::ChallengeScreen::BottomMenu::IBottomMenuView
{
public:
    Platform::Engine::Ref<Platform::Engine::Transform> itemContainer;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> showGroup;

    void Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> pools,
                   std::shared_ptr<::Framework::Device::IVibrationService> vibration);
    using InjectMethod = Platform::DI::Method<&BottomMenuView::Construct, BaseView>;

    void Subscribe();
    void Unsubscribe();

    Platform::Disposable OnItemClicked(std::function<void(Api::Navigation::NavigationState)> handler) override;
    void InitInState(Api::Navigation::NavigationState state) override;
    void UpdateState(Api::Navigation::NavigationStateChange change) override;
    void UpdateModel(const std::optional<ApplicationLayer::ChallengeScreen::BottomMenu::BottomMenuModel>& model) override;
    void SetNotification(const ApplicationLayer::ChallengeScreen::BottomMenu::NotificationModel& model) override;
    void EnableInteractiveButtons(const std::vector<Api::Navigation::NavigationState>& states) override;
    void DisableAllInteractiveButtons() override;

    // The button shown for `state`; null without one.
    BottomMenuItemView* Item(Api::Navigation::NavigationState state) const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void DespawnAll();

    std::map<Api::Navigation::NavigationState, Platform::Engine::Ref<BottomMenuItemView>> _activeItems;
    std::map<Api::Navigation::NavigationState, Platform::Disposable> _itemListeners;
    // Held, so that the buttons can go back to it whatever ends first.
    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _pools;
    ApplicationLayer::ViewPool::IGameObjectsPool* _pool = nullptr;
    std::shared_ptr<::Framework::Device::IVibrationService> _vibration;
    std::shared_ptr<Presenters::ChallengeScreen::BottomMenu::BottomMenuPresenter> _presenter;
    std::function<void(Api::Navigation::NavigationState)> _itemClicked;
    bool _started = false;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu
