#pragma once

#include <optional>
#include <vector>

#include "Drapo/Shared/Models/Events/BalanceUpdateEvent.h"
#include "Platform/Text/Forward.h"

namespace Drapo::Shared::Models::Events
{

// The balance changes of an operation, one per currency, behind a filter: whatever list is
// stored (by the reader too) loses its partner credits that hold nothing, so the wallet and the
// reward dialogs never see them. A null list stays null; the stored list is a new one, in the
// order given.
class BalanceUpdateList
{
public:
    BalanceUpdateList() = default;
    BalanceUpdateList(std::nullopt_t) {}
    BalanceUpdateList(const std::vector<BalanceUpdateEvent>& updates) : _updates(Filter(updates)) {}
    BalanceUpdateList(const std::optional<std::vector<BalanceUpdateEvent>>& updates)
    {
        if (updates)
            _updates = Filter(*updates);
    }

    const std::optional<std::vector<BalanceUpdateEvent>>& Get() const { return _updates; }
    bool HasValue() const { return _updates.has_value(); }
    const std::vector<BalanceUpdateEvent>& operator*() const { return *_updates; }
    const std::vector<BalanceUpdateEvent>* operator->() const { return &*_updates; }

    // Kept: any currency but the partner credits (Tapjoy, IronSource, ZUDA, TapResearch: 3 to 6),
    // and those whose balance was or is above zero.
    static bool IsKept(const BalanceUpdateEvent& update);

private:
    static std::vector<BalanceUpdateEvent> Filter(const std::vector<BalanceUpdateEvent>& updates);

    std::optional<std::vector<BalanceUpdateEvent>> _updates;
};

} // namespace Drapo::Shared::Models::Events

template <>
struct Platform::Text::JsonTraits<Drapo::Shared::Models::Events::BalanceUpdateList, void>
{
    static void Write(JsonWriter& writer, const Drapo::Shared::Models::Events::BalanceUpdateList& value);
    static void Read(JsonReader& reader, Drapo::Shared::Models::Events::BalanceUpdateList& value);
};
