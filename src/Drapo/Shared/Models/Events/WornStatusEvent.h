#pragma once

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Events
{

// A clothes item whose worn state changed: worn (`To` true) must be renewed before it is worn
// again, fresh (`To` false) may be worn. Immutable once built.
class WornStatusEvent final
{
public:
    WornStatusEvent(int clothesId, bool from, bool to) : _clothesId(clothesId), _from(from), _to(to) {}

    int ClothesId() const { return _clothesId; }
    bool From() const { return _from; }
    bool To() const { return _to; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            ReadOnly("ClothesId", &WornStatusEvent::ClothesId),
            ReadOnly("From", &WornStatusEvent::From),
            ReadOnly("To", &WornStatusEvent::To),
        };
    }

private:
    int _clothesId;
    bool _from;
    bool _to;
};

} // namespace Drapo::Shared::Models::Events
