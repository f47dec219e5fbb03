/*
 * Keeps analytics events in memory per player and registers the operation that fills them. The
 * handler copies a request's events into a batch, and the recorder appends that batch under its
 * mutex, so a reader sees a whole batch or none of it.
 */
#include "AnalyticsOperations.h"

#include "OperationTable.h"
#include "Operations.h"

namespace DevServer
{

void CollectedEvents::Record(int player, std::vector<CollectedEvent> events)
{
    std::lock_guard lock(_mutex);
    // Makes the player's entry if there is none, even when the batch is empty.
    auto& kept = _events[player];
    for (auto& event : events)
        kept.push_back(std::move(event));
}

std::vector<CollectedEvent> CollectedEvents::Of(int player) const
{
    std::lock_guard lock(_mutex);
    auto it = _events.find(player);
    // The result is a copy made under the lock, so later recording cannot disturb it.
    return it == _events.end() ? std::vector<CollectedEvent>() : it->second;
}

size_t CollectedEvents::Count() const
{
    std::lock_guard lock(_mutex);
    size_t count = 0;
    for (const auto& [player, events] : _events)
        count += events.size();
    return count;
}

void CollectedEvents::Clear()
{
    std::lock_guard lock(_mutex);
    _events.clear();
}

void ServeAnalyticsOperations(OperationTable& operations, CollectedEvents& events)
{
    // NOTE: the recorder lives in the server's context, as the table does.
    operations.Serve(Operations::IServerAnalytics::CollectEvents,
                     [&events](OperationCall& call, const auto& request)
                     {
                         // Comes first, so a refused caller leaves nothing recorded.
                         int player = call.RequirePlayer();
                         std::vector<CollectedEvent> received;
                         if (request && !request->Events.IsNull())
                             for (const auto& event : *request->Events)
                                 received.push_back({event.Name, event.Time, event.Data});
                         events.Record(player, std::move(received));
                         return NoRecord{};
                     });
}

} // namespace DevServer
