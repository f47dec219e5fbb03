#pragma once

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Events
{

// The closet value before and after an operation. Immutable once built.
class WardrobeCostUpdateEvent final
{
public:
    WardrobeCostUpdateEvent(int from, int to) : _from(from), _to(to) {}

    int From() const { return _from; }
    int To() const { return _to; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            ReadOnly("From", &WardrobeCostUpdateEvent::From),
            ReadOnly("To", &WardrobeCostUpdateEvent::To),
        };
    }

private:
    int _from;
    int _to;
};

} // namespace Drapo::Shared::Models::Events
