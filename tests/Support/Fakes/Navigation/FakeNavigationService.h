#pragma once

#include "Api/Navigation/INavigationService.h"
#include "Platform/Rx/Subject.h"

#include <vector>

namespace Support::Fakes
{

// Keeps every confirmed state and every requested one in order; a confirmation of another state
// raises `StateChanged` and makes it the current one (the one before it the previous), a request
// changes nothing. Starts at `Home`.
class FakeNavigationService : public Drapo::Api::Navigation::INavigationService
{
public:
    using NavigationState = Drapo::Api::Navigation::NavigationState;

    NavigationState CurrentState() const override { return current; }
    NavigationState PreviousState() const override { return previous; }
    void ExecuteStateChange(NavigationState state) override { requested.push_back(state); }
    void ConfirmChange(NavigationState state) override
    {
        confirmed.push_back(state);
        if (state == current)
            return;
        changes.OnNext({current, state});
        previous = current;
        current = state;
    }
    void RequestBack() override { ++backs; }
    Platform::Rx::Observable<Drapo::Api::Navigation::NavigationStateChange> StateChanged() const override
    {
        return changes.AsObservable();
    }

    std::vector<NavigationState> confirmed;
    std::vector<NavigationState> requested;
    NavigationState current = NavigationState::Home;
    NavigationState previous = NavigationState::Home;
    int backs = 0;
    Platform::Rx::Subject<Drapo::Api::Navigation::NavigationStateChange> changes;
};

} // namespace Support::Fakes
