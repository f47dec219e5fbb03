#pragma once

#include "Api/Tutorial/IMicroonboardingConditions.h"
#include "Platform/Rx/Subject.h"

namespace Support::Fakes
{

// The guided steps as a test raises them: `CheckConditionChanges` counts and raises `status`;
// `Raise` raises a status of the test's.
class FakeMicroonboardingConditions final : public Drapo::ApplicationLayer::Tutorial::IMicroonboardingConditions
{
public:
    Platform::Rx::Observable<StepsStatus> StepsStatusUpdated() const override { return updated.AsObservable(); }
    void CheckConditionChanges() override
    {
        ++checks;
        updated.OnNext(status);
    }

    void Raise(StepsStatus raised) { updated.OnNext(raised); }

    StepsStatus status;
    int checks = 0;
    Platform::Rx::Subject<StepsStatus> updated;
};

} // namespace Support::Fakes
