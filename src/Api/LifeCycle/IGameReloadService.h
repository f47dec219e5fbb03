#pragma once

namespace Drapo::Api::LifeCycle
{

// Reboots the game when the player comes back after 30 minutes or more away. Main thread only.
class IGameReloadService
{
public:
    virtual ~IGameReloadService() = default;

    virtual void OnFocusChanged(bool focus) = 0;
};

} // namespace Drapo::Api::LifeCycle
