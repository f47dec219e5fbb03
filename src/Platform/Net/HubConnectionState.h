#pragma once

namespace Platform::Net
{

// Where a hub connection stands. Only Connected accepts invocations.
enum class HubConnectionState
{
    Disconnected = 0,
    Connected = 1,
    Connecting = 2,
    Reconnecting = 3,
};

const char* HubConnectionStateName(HubConnectionState state);

} // namespace Platform::Net
