/*
 * Keeps notification channels, scheduled notifications and a launch intent in one static State,
 * without showing or firing anything. A channel has to be registered before SendNotification
 * accepts it; the getters return copies, so callers cannot change the record through them.
 */
#include "Platform/Sdk/Notifications/NotificationCenter.h"

#include "Platform/Core/MainThread.h"

#include <algorithm>

namespace Platform::Sdk::Notifications
{

namespace
{

struct State
{
    std::vector<NotificationChannel> channels;
    std::vector<NotificationIntent> scheduled;
    // Keeps counting after CancelAllNotifications, so ids are not reused until Reset puts it back
    // to 1.
    int nextId = 1;
    int cancelAllCount = 0;
    std::optional<NotificationIntent> launchIntent;
};

State& GetState()
{
    static State state;
    return state;
}

} // namespace

void NotificationCenter::RegisterNotificationChannel(const NotificationChannel& channel)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    auto& channels = GetState().channels;
    // Registering a known id again overwrites that channel in place and keeps its position, so ids
    // stay unique in the list.
    auto same = std::find_if(channels.begin(), channels.end(),
                             [&channel](const NotificationChannel& c) { return c.Id == channel.Id; });
    if (same != channels.end())
        *same = channel;
    else
        channels.push_back(channel);
}

int NotificationCenter::SendNotification(const LocalNotification& notification, const std::string& channelId)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    State& state = GetState();
    // Checked before an id is drawn: a refused call uses up no number, and the next accepted one
    // continues without a gap.
    if (std::none_of(state.channels.begin(), state.channels.end(),
                     [&channelId](const NotificationChannel& c) { return c.Id == channelId; }))
        return -1;
    const int id = state.nextId++;
    state.scheduled.push_back(NotificationIntent{id, channelId, notification});
    return id;
}

void NotificationCenter::CancelAllNotifications()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    GetState().scheduled.clear();
    // Counts calls, including those that found nothing scheduled.
    ++GetState().cancelAllCount;
}

std::optional<NotificationIntent> NotificationCenter::GetLastNotificationIntent()
{
    // Reading does not clear the intent; it stays until SetLaunchIntent or Reset replaces it.
    return GetState().launchIntent;
}

std::vector<NotificationChannel> NotificationCenter::Channels()
{
    return GetState().channels;
}

std::vector<NotificationIntent> NotificationCenter::Scheduled()
{
    return GetState().scheduled;
}

int NotificationCenter::CancelAllCount()
{
    return GetState().cancelAllCount;
}

void NotificationCenter::SetLaunchIntent(std::optional<NotificationIntent> intent)
{
    GetState().launchIntent = std::move(intent);
}

void NotificationCenter::Reset()
{
    GetState() = State{};
}

} // namespace Platform::Sdk::Notifications
