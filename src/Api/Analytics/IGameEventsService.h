#pragma once

namespace Drapo::Api::Analytics
{

// The game's analytics events. Main thread only; no event fails its caller.
class IGameEventsService
{
public:
    virtual ~IGameEventsService() = default;

    // "web_error_retry_click" with the basic parameters, unfiltered: the player left the offline
    // popup, which reboots the application.
    virtual void TrackWebErrorRetryClick() = 0;
    // "debug_reconnect_is_active" when a reconnect starts, "debug_reconnect_is_ended" when it ends.
    virtual void TrackReconnect(bool isActive) = 0;
    // "session_end": the player came back after long enough away that the game reloads.
    virtual void TrackSessionEnds() = 0;
};

} // namespace Drapo::Api::Analytics
