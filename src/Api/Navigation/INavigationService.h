#pragma once

#include "Platform/Rx/Observable.h"
#include "Platform/Text/EnumTraits.h"

#include <cstdint>

namespace Drapo::Api::Navigation
{

// The bottom menu's states (the values in use).
enum class NavigationState : std::int32_t
{
    Home = 1,
    StarPass = 2,
    Voting = 3,
    Feed = 4,
    Streak = 5,
    Profile = 6,
};

constexpr auto EnumMembers(NavigationState)
{
    using enum NavigationState;
    return Platform::Text::Enumeration<NavigationState>({
        {Home, "Home"},
        {StarPass, "StarPass"},
        {Voting, "Voting"},
        {Feed, "Feed"},
        {Streak, "Streak"},
        {Profile, "Profile"},
    });
}

// One confirmed switch: the state left and the state entered.
struct NavigationStateChange
{
    NavigationState From = NavigationState::Home;
    NavigationState To = NavigationState::Home;

    bool operator==(const NavigationStateChange&) const = default;
};

// The bottom menu's screens and their history. A switch is asked for (`ExecuteStateChange` starts
// the hide command of the current screen and the show command of the target) and happens only
// when the screen that was built confirms it (`ConfirmChange`), which raises `StateChanged`
// before the history moves: a handler reads the state entered from the change's `To`. Main thread
// only.
class INavigationService
{
public:
    virtual ~INavigationService() = default;

    // The last confirmed state; Home before any.
    virtual NavigationState CurrentState() const = 0;
    // The state before it; Home while fewer than two are recorded.
    virtual NavigationState PreviousState() const = 0;
    // Starts the switch's commands and returns; nothing when `state` is the current state.
    virtual void ExecuteStateChange(NavigationState state) = 0;
    // Nothing when `state` is the current state; otherwise the menu moves to it.
    virtual void ConfirmChange(NavigationState state) = 0;
    // The next confirmation of the previous state goes back to it instead of adding to the history.
    virtual void RequestBack() = 0;
    virtual Platform::Rx::Observable<NavigationStateChange> StateChanged() const = 0;
};

} // namespace Drapo::Api::Navigation
