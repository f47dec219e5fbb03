#pragma once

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

// The bottom menu's navigation history. Main thread only.
class INavigationService
{
public:
    virtual ~INavigationService() = default;

    // Nothing when `state` is the current state; otherwise the menu moves to it.
    virtual void ConfirmChange(NavigationState state) = 0;
};

} // namespace Drapo::Api::Navigation
