/*
 * Maps a connection state to a fixed English word and allocates nothing; a number outside the
 * enumeration falls past the switch and reads "Unknown".
 */
#include "Platform/Net/HubConnectionState.h"

namespace Platform::Net
{

const char* HubConnectionStateName(HubConnectionState state)
{
    switch (state)
    {
    case HubConnectionState::Disconnected:
        return "Disconnected";
    case HubConnectionState::Connected:
        return "Connected";
    case HubConnectionState::Connecting:
        return "Connecting";
    case HubConnectionState::Reconnecting:
        return "Reconnecting";
    }
    return "Unknown";
}

} // namespace Platform::Net
