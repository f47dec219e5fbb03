#pragma once

#include "Framework/Core/Views/BaseView.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Ref.h"
#include "Presenters/ChallengeScreen/BottomMenu/InfoPanel/NavigationVisibilityPresenter.h"

#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu
{

// A target that animates its own appearance.
class IShowHideContract
{
public:
    virtual ~IShowHideContract() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// Shows its targets in the menu's states `visibleInStates` and hides them in the others: a target
// with the show/hide contract is told, any other has its object switched on or off.
class NavigationVisibilityComponent : public Framework::Core::Views::BaseView,
                                      public Presenters::ChallengeScreen::BottomMenu::InfoPanel::INavigationVisibilityView
{
public:
    std::vector<Api::Navigation::NavigationState> visibleInStates;
    std::vector<Platform::Engine::Ref<Platform::Engine::Component>> targets;

    void HandleStateVisibility(Api::Navigation::NavigationState state) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Presenters::ChallengeScreen::BottomMenu::InfoPanel::NavigationVisibilityPresenter> _presenter;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu
