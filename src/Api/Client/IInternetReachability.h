#pragma once

namespace Drapo::Client::Dependencies
{

// Whether the game server can be assumed reachable: asked before every server call and at the
// start. Never fails; decides afresh on every call. Main thread only.
class IInternetReachability
{
public:
    virtual ~IInternetReachability() = default;

    virtual bool IsInternetReachable() = 0;
};

} // namespace Drapo::Client::Dependencies
