#pragma once

namespace Drapo::Api::Navigation
{

// The bottom menu's screens that open and close by themselves: the voting screen (loaded, with
// the menu switched to Voting) and the season-pass screen. Failures are the screens' own to
// report. Main thread only.
class IScreenNavigation
{
public:
    virtual ~IScreenNavigation() = default;

    virtual void ToVoting() = 0;
    virtual void CloseVoting() = 0;
    virtual void CloseStarPass() = 0;
};

} // namespace Drapo::Api::Navigation
