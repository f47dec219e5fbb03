#pragma once

namespace Drapo::Api::LifeCycle
{

// Told when the application gains or loses the focus; every bound listener, in binding order.
// Main thread only.
class IAppFocusListener
{
public:
    virtual ~IAppFocusListener() = default;

    virtual void OnFocusChanged(bool hasFocus) = 0;
};

} // namespace Drapo::Api::LifeCycle
