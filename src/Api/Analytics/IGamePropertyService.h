#pragma once

#include <string>

namespace Drapo::Api::Analytics
{

// The analytics user properties the game sets on the player. Main thread only.
class IGamePropertyService
{
public:
    virtual ~IGamePropertyService() = default;

    // "player_id", set once: the first value stays.
    virtual void DeviceId(const std::string& id) = 0;
    // "GAID" on Android, "AID" elsewhere.
    virtual void AdvertisingId(const std::string& id) = 0;
    // "push_notification_enabled".
    virtual void PushNotification(bool enabled) = 0;
};

} // namespace Drapo::Api::Analytics
