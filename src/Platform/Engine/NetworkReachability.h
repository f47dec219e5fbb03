#pragma once

namespace Platform::Engine
{

// How the device reaches the internet (values and member names as the engine gives them; the
// names are sent with analytics events).
enum class NetworkReachability
{
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

const char* NetworkReachabilityName(NetworkReachability value);

} // namespace Platform::Engine
