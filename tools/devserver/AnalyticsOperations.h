#pragma once

#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonValue.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace DevServer
{

class OperationTable;

// One analytics event as the server received it.
struct CollectedEvent
{
    Platform::Nullable<std::string> Name;
    std::optional<Platform::DateTimeOffset> Time;
    Platform::Nullable<Platform::Text::JsonObject> Data;
};

// The analytics events the players sent, per player, in the order they arrived, for tests to
// read. Held in memory only. Thread-safe: the server's thread records, tests read.
class CollectedEvents
{
public:
    void Record(int player, std::vector<CollectedEvent> events);
    std::vector<CollectedEvent> Of(int player) const;
    // Events of every player.
    size_t Count() const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::map<int, std::vector<CollectedEvent>> _events;
};

// "CollectEvents": records the request's events for the calling player (a call without a
// player's token is refused as unauthorized). The operation's switches fail it as any other.
void ServeAnalyticsOperations(OperationTable& operations, CollectedEvents& events);

} // namespace DevServer
