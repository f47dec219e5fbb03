#pragma once

#include "Api/Client/IInternetReachability.h"
#include "Support/Fakes/CallLog.h"

namespace Support::Fakes
{

// The network as a test sets it: there, until `reachable` is cleared.
class FakeInternetReachability : public Drapo::Client::Dependencies::IInternetReachability
{
public:
    bool IsInternetReachable() override
    {
        calls.Record("IsInternetReachable");
        return reachable;
    }

    bool reachable = true;
    CallLog calls;
};

} // namespace Support::Fakes
