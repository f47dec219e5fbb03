/*
 * Holds a name change as an old and a new text, both set by the constructor and then open only to
 * reading, through the accessors and through the JSON members built on them.
 */
#pragma once

#include <string>
#include <utility>

#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Events
{

// The player's name before and the name the server now stores. Immutable once built.
class UserNameUpdateEvent final
{
public:
    // Both parameters have the same type, so swapped arguments would still compile; the old name
    // comes first.
    UserNameUpdateEvent(Platform::Nullable<std::string> oldName, Platform::Nullable<std::string> newName)
        : _oldName(std::move(oldName)), _newName(std::move(newName))
    {
    }

    const Platform::Nullable<std::string>& OldName() const { return _oldName; }
    const Platform::Nullable<std::string>& NewName() const { return _newName; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            ReadOnly("OldName", &UserNameUpdateEvent::OldName),
            ReadOnly("NewName", &UserNameUpdateEvent::NewName),
        };
    }

private:
    Platform::Nullable<std::string> _oldName;
    Platform::Nullable<std::string> _newName;
};

} // namespace Drapo::Shared::Models::Events
