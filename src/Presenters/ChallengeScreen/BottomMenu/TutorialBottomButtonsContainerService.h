#pragma once

#include "Api/Navigation/INavigationService.h"
#include "Drapo/Shared/Models/Users/Bidirectional/OnboardingSteps.h"

#include <map>
#include <vector>

namespace Sources::Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu
{

// Which bottom-menu buttons a completed onboarding step enables.
class ITutorialButtonService
{
public:
    virtual ~ITutorialButtonService() = default;

    // The buttons of the step; none for a step that enables nothing.
    virtual const std::vector<::Drapo::Api::Navigation::NavigationState>&
    GetNavigationStepsBy(::Drapo::Shared::Models::Users::Bidirectional::OnboardingSteps step) const = 0;
};

// The submitted look enables Home; the tutorial's end enables every screen.
class TutorialBottomButtonsContainerService final : public ITutorialButtonService
{
public:
    const std::vector<::Drapo::Api::Navigation::NavigationState>&
    GetNavigationStepsBy(::Drapo::Shared::Models::Users::Bidirectional::OnboardingSteps step) const override
    {
        const auto found = _navigationSteps.find(step);
        return found == _navigationSteps.end() ? _default : found->second;
    }

private:
    using State = ::Drapo::Api::Navigation::NavigationState;
    using Step = ::Drapo::Shared::Models::Users::Bidirectional::OnboardingSteps;

    const std::map<Step, std::vector<State>> _navigationSteps{
        {Step::TutorialSubmitLook, {State::Home}},
        {Step::TutorialComplete,
         {State::Home, State::Feed, State::Profile, State::Streak, State::Voting, State::StarPass}},
    };
    const std::vector<State> _default;
};

} // namespace Sources::Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu
