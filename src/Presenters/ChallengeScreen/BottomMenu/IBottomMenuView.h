#pragma once

#include "Api/Navigation/IBottomMenuService.h"
#include "Platform/Core/Disposable.h"

#include <functional>
#include <optional>
#include <vector>

namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu
{

// The bottom menu's row of buttons as its presenter drives it.
class IBottomMenuView
{
public:
    virtual ~IBottomMenuView() = default;

    // A tapped button's state.
    virtual Platform::Disposable OnItemClicked(std::function<void(Api::Navigation::NavigationState)> handler) = 0;
    virtual void InitInState(Api::Navigation::NavigationState state) = 0;
    virtual void UpdateState(Api::Navigation::NavigationStateChange change) = 0;
    // One button per listed state, in order; none without a model.
    virtual void UpdateModel(const std::optional<ApplicationLayer::ChallengeScreen::BottomMenu::BottomMenuModel>& model) = 0;
    virtual void SetNotification(const ApplicationLayer::ChallengeScreen::BottomMenu::NotificationModel& model) = 0;
    virtual void EnableInteractiveButtons(const std::vector<Api::Navigation::NavigationState>& states) = 0;
    virtual void DisableAllInteractiveButtons() = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu
