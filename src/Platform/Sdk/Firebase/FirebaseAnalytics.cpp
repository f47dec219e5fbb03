/*
 * Keeps analytics events, user properties, the user id and the collection switch in one static
 * state instead of sending them. Every public method locks the same mutex for its whole body, and
 * the readers return copies, so a caller's result does not change when another thread logs. The
 * switch is only stored: events are kept whatever its value.
 */
#include "Platform/Sdk/Firebase/FirebaseAnalytics.h"

#include <deque>
#include <mutex>

namespace Platform::Sdk::Firebase
{

namespace
{

struct State
{
    std::mutex mutex;
    std::deque<FirebaseAnalytics::Event> events;
    // None until the switch is first set, which tells "never set" from an explicit false.
    std::optional<bool> collectionEnabled;
    std::optional<std::string> userId;
    std::map<std::string, std::string> properties;
};

State& GetState()
{
    static State state;
    return state;
}

} // namespace

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled)
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    state.collectionEnabled = enabled;
}

void FirebaseAnalytics::SetUserId(const std::string& userId)
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    state.userId = userId;
}

void FirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& property)
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    // A repeated name overwrites the earlier value.
    state.properties[name] = property;
}

void FirebaseAnalytics::LogEvent(const std::string& name, std::vector<Parameter> parameters)
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    state.events.push_back({name, std::move(parameters)});
    // Drops the oldest events first: with 1000 kept, logging one more removes the first.
    while (state.events.size() > MaxKeptEvents)
        state.events.pop_front();
}

std::vector<FirebaseAnalytics::Event> FirebaseAnalytics::Events()
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    return {state.events.begin(), state.events.end()};
}

std::optional<bool> FirebaseAnalytics::AnalyticsCollectionEnabled()
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.collectionEnabled;
}

std::optional<std::string> FirebaseAnalytics::UserId()
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.userId;
}

std::map<std::string, std::string> FirebaseAnalytics::UserProperties()
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.properties;
}

void FirebaseAnalytics::Reset()
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    // The members are cleared one by one because the mutex, locked here, makes `State` impossible
    // to assign as a whole.
    state.events.clear();
    state.collectionEnabled.reset();
    state.userId.reset();
    state.properties.clear();
}

} // namespace Platform::Sdk::Firebase
