#pragma once

namespace Drapo::Api::LifeCycle
{

// Told when the application quits; every bound listener, in binding order. Main thread only.
class IAppQuitListener
{
public:
    virtual ~IAppQuitListener() = default;

    virtual void OnAppQuit() = 0;
};

} // namespace Drapo::Api::LifeCycle
