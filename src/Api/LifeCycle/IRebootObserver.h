#pragma once

namespace Drapo::Api::LifeCycle
{

// How a reboot tells every reboot listener (IAppRebootListener) that it starts. Main thread only.
class IRebootObserver
{
public:
    virtual ~IRebootObserver() = default;

    virtual void OnAppReboot() = 0;
};

} // namespace Drapo::Api::LifeCycle
