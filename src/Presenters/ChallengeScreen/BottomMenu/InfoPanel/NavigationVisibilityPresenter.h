#pragma once

#include "Api/Navigation/INavigationService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu::InfoPanel
{

// A part of a screen shown in some of the menu's states only.
class INavigationVisibilityView
{
public:
    virtual ~INavigationVisibilityView() = default;
    virtual void HandleStateVisibility(Api::Navigation::NavigationState state) = 0;
};

// Applies each confirmed state (the change's `To`), and the current one at the start.
class NavigationVisibilityPresenter final : public ::Framework::Core::Presenters::BasePresenter<INavigationVisibilityView>
{
public:
    using Inject = Platform::DI::Constructor<INavigationVisibilityView*, std::shared_ptr<Api::Navigation::INavigationService>>;

    NavigationVisibilityPresenter(INavigationVisibilityView* view,
                                  std::shared_ptr<Api::Navigation::INavigationService> navigationService)
        : BasePresenter(view), _navigationService(std::move(navigationService))
    {
    }

    void OnStart() override
    {
        _navigationService->StateChanged()
            .Subscribe([this](const Api::Navigation::NavigationStateChange& change) { View->HandleStateVisibility(change.To); })
            .AddTo(*this);
        View->HandleStateVisibility(_navigationService->CurrentState());
    }
    void OnDestroy() override {}

private:
    std::shared_ptr<Api::Navigation::INavigationService> _navigationService;
};

} // namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu::InfoPanel
