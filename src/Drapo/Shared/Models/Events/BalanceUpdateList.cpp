/*
 * Applies the balance filter and joins it to JSON. Reading passes through the same filtering
 * constructor as code does, and writing puts out the list already filtered.
 */
#include "Drapo/Shared/Models/Events/BalanceUpdateList.h"

#include <cstdint>

#include "Platform/Text/Json.h"

namespace Drapo::Shared::Models::Events
{

bool BalanceUpdateList::IsKept(const BalanceUpdateEvent& update)
{
    // The number less 3, taken unsigned, is above 3 for every currency outside 3 to 6.
    const auto number = static_cast<uint32_t>(static_cast<uint8_t>(update.Currency));
    // Currency 2 wraps round to 4294967295 and is kept; 6 gives 3, so it needs a balance above
    // zero: from 5 to 0 is kept, from 0 to 0 is dropped.
    return number - 3u > 3u || update.To > 0 || update.From > 0;
}

std::vector<BalanceUpdateEvent> BalanceUpdateList::Filter(const std::vector<BalanceUpdateEvent>& updates)
{
    std::vector<BalanceUpdateEvent> kept;
    kept.reserve(updates.size());
    for (const BalanceUpdateEvent& update : updates)
        if (IsKept(update))
            kept.push_back(update);
    return kept;
}

} // namespace Drapo::Shared::Models::Events

void Platform::Text::JsonTraits<Drapo::Shared::Models::Events::BalanceUpdateList, void>::Write(
    JsonWriter& writer, const Drapo::Shared::Models::Events::BalanceUpdateList& value)
{
    WriteJson(writer, value.Get());
}

void Platform::Text::JsonTraits<Drapo::Shared::Models::Events::BalanceUpdateList, void>::Read(
    JsonReader& reader, Drapo::Shared::Models::Events::BalanceUpdateList& value)
{
    std::optional<std::vector<Drapo::Shared::Models::Events::BalanceUpdateEvent>> updates;
    ReadJsonInto(reader, updates);
    // The assignment converts through the constructor that filters; without a list the stored
    // value becomes null.
    value = updates;
}
