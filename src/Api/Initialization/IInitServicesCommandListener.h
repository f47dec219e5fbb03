#pragma once

namespace Drapo::ApplicationLayer::API
{

// A service that starts with the start-up reply but needs nothing of it: called, in binding
// order, before the reply's listeners (IInitializeResponseListener). Main thread only.
class IInitServicesCommandListener
{
public:
    virtual ~IInitServicesCommandListener() = default;

    virtual void Initialize() = 0;
};

} // namespace Drapo::ApplicationLayer::API
