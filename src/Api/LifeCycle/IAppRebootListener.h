#pragma once

namespace Drapo::Api::LifeCycle
{

// Told when a reboot of the application starts, before the running game is torn down; every
// bound listener, in binding order. Main thread only.
class IAppRebootListener
{
public:
    virtual ~IAppRebootListener() = default;

    virtual void OnAppReboot() = 0;
};

} // namespace Drapo::Api::LifeCycle
