#pragma once

#include "Drapo/Shared/Models/Users/Bidirectional/OnboardingSteps.h"
#include "Platform/Rx/Observable.h"

#include <map>

namespace Drapo::ApplicationLayer::Tutorial
{

// Which of the dress-up screen's guided steps is active now, decided from the screen's state
// (view type, category), the current look's dress code and the steps passed. Nothing is checked
// until asked: `CheckConditionChanges` evaluates every guided step and raises `StepsStatusUpdated`
// with all of them, synchronously. It lives for the whole run. Main thread only.
class IMicroonboardingConditions
{
public:
    using Step = Shared::Models::Users::Bidirectional::OnboardingSteps;
    // Every guided step with whether it is active, in the steps' order.
    using StepsStatus = std::map<Step, bool>;

    virtual ~IMicroonboardingConditions() = default;

    virtual Platform::Rx::Observable<StepsStatus> StepsStatusUpdated() const = 0;
    virtual void CheckConditionChanges() = 0;
};

} // namespace Drapo::ApplicationLayer::Tutorial
